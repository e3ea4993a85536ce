/*
 * Runs voice chat rooms and recorded voice messages over the platform's voice SDK, with one live
 * host at a time. Run subscribes to the SDK, and the first EnterRoom starts the context through
 * Init; from then on Update polls the SDK, which delivers the completions. A recording goes from
 * OnRecordComplete through UploadQueue to OnRecordingUploaded, and a download from
 * OnDownloadComplete through PlayQueue to OnPlayComplete. Requests in flight are owned by
 * m_requests, and their handlers reach the host through a weak reference.
 */
#include "services/voice/gme_sdk_host.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/io/persistent_data.h"
#include "engine/voice/voice_sdk.h"
#include "services/voice/voice_download_request.h"
#include "services/voice/voice_playback_request.h"
#include "services/voice/voice_record_task.h"
#include "services/voice/voice_settings.h"
#include "services/voice/voice_upload_request.h"

namespace {

constexpr size_t APP_ID_DIGITS = 10;
constexpr size_t APP_KEY_LENGTH = 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The id as the authentication buffers take it: ten digits that fit a signed 32-bit int, else none.
std::optional<int32_t> ParseAppId(std::string_view appId) {
    // The digit test also keeps out a sign, which from_chars would accept: "-123456789" has ten
    // characters but is refused here.
    if (appId.size() != APP_ID_DIGITS || !std::all_of(appId.begin(), appId.end(), IsDigit)) return std::nullopt;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(appId.data(), appId.data() + appId.size(), number);
    // Ten digits can still be too large: "2147483647" passes, while "2147483648" makes from_chars
    // report an out-of-range error and yields none.
    if (error != std::errc{} || end != appId.data() + appId.size()) return std::nullopt;
    return number;
}

bool IsAppKey(std::string_view appKey) {
    return appKey.size() == APP_KEY_LENGTH && std::all_of(appKey.begin(), appKey.end(), IsLetterOrDigit);
}

engine::VoiceSdk* Sdk() {
    return engine::VoiceSdk::Current();
}

}  // namespace

// Wraps a member handler for a request. The lambda holds a Ref instead of a bare this, so a
// completion that arrives after the host is destroyed does nothing.
template <class... Args>
std::function<void(Args...)> GMESDKHost::WhileAlive(void (GMESDKHost::*handler)(Args...)) {
    return [host = engine::Ref<GMESDKHost>(this), handler](Args... args) {
        if (GMESDKHost* live = host.Get()) (live->*handler)(args...);
    };
}

// Takes ownership of a request and returns it so that the caller can start it. The reference
// outlives growth of the vector, because only the owning pointers move; it ends when Update erases
// the completed request or OnDestroy clears the list.
template <class Request>
Request& GMESDKHost::Keep(std::unique_ptr<Request> request) {
    Request& kept = *request;
    m_requests.push_back(std::move(request));
    return kept;
}

// m_appIdNumber is parsed from the AppId member, so AppId must be declared before it in the class:
// members are initialised in declaration order.
GMESDKHost::GMESDKHost()
    : AppId(VoiceSettings::Instance().AppId),
      AppKey(VoiceSettings::Instance().AppKey),
      m_appIdNumber(ParseAppId(AppId)) {}

GMESDKHost::~GMESDKHost() = default;

void GMESDKHost::Awake() {
    if (GMESDKHost* live = ins.Get(); live != nullptr && live != this) {
        engine::Log::Warning("GMESDKHost: a host is live on {} already; the one on {} goes", live->Name(), Name());
        // The host is destroyed by this call, so the return must follow directly and no member may
        // be touched after it.
        engine::DestroyImmediate(*this);
        return;
    }
    // A bad AppId or AppKey does not stop the host here: it still becomes the live one and
    // subscribes. Init later refuses a bad AppId, while a bad AppKey is just reported.
    ins = this;
    // The settings are the maker's: checked, never quoted.
    if (!m_appIdNumber) {
        engine::Log::Error(
            "GMESDKHost: the AppId is not {} digits that fit a signed 32-bit int; the voice context "
            "will not be started",
            APP_ID_DIGITS);
    }
    if (!IsAppKey(AppKey)) {
        engine::Log::Warning("GMESDKHost: the AppKey is not {} letters and digits; the SDK would refuse it",
                             APP_KEY_LENGTH);
    }
    Run();
    engine::SceneManager::Get().DontDestroyOnLoad(GetSceneObject());
}

void GMESDKHost::Update() {
    // Finished requests are freed here, ahead of the poll, so a request is not destroyed while its
    // own completion handler is running. One that completes in this frame's poll stays until the
    // next Update.
    std::erase_if(m_requests, [](const std::unique_ptr<VoiceRequest>& request) { return request->IsCompleted(); });
    engine::VoiceSdk* sdk = Sdk();
    if (!hasRun || !isInit || sdk == nullptr) return;
    // The poll delivers the completions, so a message downloaded now starts playing in this very frame.
    sdk->Poll();
    PlayNext();
    UploadNext();
}

void GMESDKHost::OnDestroy() {
    // A host that lost to the live one owns nothing of the SDK.
    if (ins.Get() != this) return;
    ins.Reset();
    // Comes before the subscription is removed; when the context was not started, this just logs
    // and returns.
    Uninit();
    if (engine::VoiceSdk* sdk = Sdk()) sdk->EnterRoomCompleted.Remove(*this, &GMESDKHost::OnEnterRoomComplete);
    // Their subscriptions go with them, so a late completion finds nobody.
    m_requests.clear();
}

void GMESDKHost::Run() {
    if (hasRun) return;
    // Set even when there is no SDK, so Run does its work once per host and the room handler is
    // not subscribed twice.
    hasRun = true;
    engine::VoiceSdk* sdk = Sdk();
    if (sdk == nullptr) {
        engine::Log::Info("GMESDKHost: this platform has no voice SDK; voice chat stays off");
        return;
    }
    sdk->SetLogFolder(engine::PersistentData::Path());
    sdk->SetAppVersion(engine::Application::Version());
    sdk->EnterRoomCompleted.Add(*this, &GMESDKHost::OnEnterRoomComplete);
}

void GMESDKHost::Init(const std::string& userId) {
    // A started context is left as it is, whatever userId this call brings; another user takes
    // effect here only after Uninit.
    if (isInit) {
        engine::Log::Info("already initialized");
        return;
    }
    if (!m_appIdNumber) {
        engine::Log::Error("GMESDKHost: Init refused: the AppId is not a signed 32-bit number");
        return;
    }
    engine::VoiceSdk* sdk = Sdk();
    if (sdk == nullptr) {
        engine::Log::Error("GMESDKHost: Init without a voice SDK; voice chat stays off");
        return;
    }
    // The SDK takes the textual AppId here, while the authentication buffers below take the parsed
    // number. On a failure isInit stays false, so the next EnterRoom tries again.
    const int code = sdk->StartContext(AppId, userId);
    if (code != 0) {
        engine::Log::Error("Init Failed {0}", code);
        return;
    }
    sdk->ApplyMessageAuthBuffer(sdk->GenerateAuthBuffer(*m_appIdNumber, "", userId, AppKey));
    // The permission is only logged at this point; OnEnterRoomComplete checks it again before it
    // opens the microphone.
    engine::Log::Info("Check permission Code is {0}", sdk->CheckMicPermission());
    isInit = true;
}

void GMESDKHost::Uninit() {
    if (!isInit) {
        engine::Log::Info("not initialized");
        return;
    }
    engine::VoiceSdk* sdk = Sdk();
    if (sdk == nullptr) {
        engine::Log::Error("GMESDKHost: the voice SDK is gone; its context cannot be stopped");
        return;
    }
    const int code = sdk->StopContext();
    // isInit stays true when the stop fails, so Update goes on polling and Uninit can be called
    // again.
    if (code != 0) {
        engine::Log::Error("UnInit Failed {0}", code);
        return;
    }
    isInit = false;
}

void GMESDKHost::EnterRoom(const std::string& roomId, const std::string& userId) {
    // The ids come from game code and, through it, from other players: excerpts only.
    engine::Log::Info("GMESDK  enter room  roomID:{} userId:{}", engine::Log::Excerpt(roomId),
                      engine::Log::Excerpt(userId));
    if (roomId.empty() || !hasRun) return;
    // Starts the context on the first room and does little more than log on later ones. Init
    // returns nothing, so its success is read from isInit below.
    Init(userId);
    engine::VoiceSdk* sdk = Sdk();
    if (!isInit || sdk == nullptr) {
        engine::Log::Warning("GMESDKHost: room {} not entered: the voice context is not started",
                             engine::Log::Excerpt(roomId));
        return;
    }
    // Only asks for the room: the result comes through a later poll to OnEnterRoomComplete, which
    // turns the microphone and speaker on.
    sdk->EnterRoom(roomId, engine::VoiceSdk::STANDARD_ROOM,
                   sdk->GenerateAuthBuffer(*m_appIdNumber, roomId, userId, AppKey));
}

void GMESDKHost::ExitRoom() {
    engine::VoiceSdk* sdk = Sdk();
    if (sdk != nullptr && sdk->IsRoomEntered()) {
        if (const int code = sdk->ExitRoom(); code != 0) engine::Log::Error("ExitRoom Failed {0}", code);
    }
    // Both are switched off even if no room was entered or the exit failed, so the microphone does
    // not stay open after a leave.
    EnableMic(false);
    EnableSpeaker(false);
}

void GMESDKHost::EnableMic(bool on) {
    if (engine::VoiceSdk* sdk = Sdk()) {
        sdk->EnableCaptureDevice(on);
        sdk->EnableAudioSend(on);
    }
}

void GMESDKHost::EnableSpeaker(bool on) {
    if (engine::VoiceSdk* sdk = Sdk()) {
        sdk->EnablePlayDevice(on);
        sdk->EnableAudioReceive(on);
    }
}

int GMESDKHost::GetMicLevel() const {
    engine::VoiceSdk* sdk = Sdk();
    return sdk ? sdk->GetMicLevel() : 0;
}

bool GMESDKHost::IsRoomEntered() const {
    engine::VoiceSdk* sdk = Sdk();
    return sdk != nullptr && sdk->IsRoomEntered();
}

void GMESDKHost::AddAudioBlackList(const std::string& userId) {
    if (engine::VoiceSdk* sdk = Sdk()) sdk->AddAudioBlockList(userId);
}

void GMESDKHost::RemoveAudioBlackList(const std::string& userId) {
    if (engine::VoiceSdk* sdk = Sdk()) sdk->RemoveAudioBlockList(userId);
}

void GMESDKHost::StartRecord() {
    // Stored before it is started, so the task is already owned if it completes at once. A good
    // recording is uploaded without a further call, through UploadQueue.
    Keep(std::make_unique<VoiceRecordTask>(WhileAlive(&GMESDKHost::OnRecordComplete))).StartRecording();
}

void GMESDKHost::StopRecord() {
    if (engine::VoiceSdk* sdk = Sdk()) sdk->StopRecording();
}

int GMESDKHost::GetPttMicLevel() const {
    engine::VoiceSdk* sdk = Sdk();
    return sdk ? sdk->GetMessageMicLevel() : 0;
}

void GMESDKHost::UploadFile(const std::string& filePath) {
    if (filePath.empty()) {
        engine::Log::Warning("GMESDKHost: UploadFile without a file path; nothing uploaded");
        return;
    }
    // This handler leaves the caller's file on disk; recordings from the queue use
    // OnRecordingUploaded, which deletes theirs.
    StartUpload(filePath, &GMESDKHost::OnUploadComplete);
}

void GMESDKHost::DownloadFile(const std::string& fileId) {
    if (fileId.empty()) {
        engine::Log::Warning("GMESDKHost: DownloadFile without a file id; nothing downloaded");
        return;
    }
    // The counter gives each download of this host its own file: at 3 the name is "3" plus the
    // ending, and the next one gets 4. Without it, two downloads in flight would write to the same
    // path.
    const std::string filePath =
        fmt::format("{}/{}{}", engine::PersistentData::Path(), DownloadCounter++, DOWNLOAD_ENDING);
    Keep(std::make_unique<VoiceDownloadRequest>(WhileAlive(&GMESDKHost::OnDownloadComplete)))
        .StartDownload(fileId, filePath);
}

void GMESDKHost::PlayNext() {
    // One message plays at a time; the rest wait in the queue until OnPlayComplete clears
    // IsPlaying.
    if (PlayQueue.empty() || IsPlaying) return;
    const std::string filePath = std::move(PlayQueue.front());
    PlayQueue.pop_front();
    // A path that names nothing is dropped, so it cannot hold the player.
    if (filePath.empty()) return;
    // Set before the start: if the playback completes within that call, OnPlayComplete clears the
    // flag, and setting it afterwards would block the queue for good.
    IsPlaying = true;
    Keep(std::make_unique<VoicePlaybackRequest>(WhileAlive(&GMESDKHost::OnPlayComplete))).StartPlayback(filePath);
}

void GMESDKHost::UploadNext() {
    // Takes one file per frame without waiting for earlier uploads, so several can be in flight
    // together.
    if (UploadQueue.empty()) return;
    const std::string filePath = std::move(UploadQueue.front());
    UploadQueue.pop_front();
    StartUpload(filePath, &GMESDKHost::OnRecordingUploaded);
}

void GMESDKHost::StartUpload(const std::string& filePath,
                             void (GMESDKHost::*handler)(int, const std::string&, const std::string&)) {
    Keep(std::make_unique<VoiceUploadRequest>(WhileAlive(handler))).StartUpload(filePath);
}

void GMESDKHost::OnEnterRoomComplete(int result, const std::string& errorText) {
    engine::Log::Info("GME OnEnterRoomComplete{}_{}", result, errorText);
    if (result != 0) {
        engine::Log::Warning("GMESDKHost: the room was not entered (code {}); microphone and speaker stay off", result);
        return;
    }
    engine::VoiceSdk* sdk = Sdk();
    // Without an SDK the permission counts as granted, which is harmless: the two enable calls
    // below then do nothing.
    const int permission = sdk ? sdk->CheckMicPermission() : engine::VoiceSdk::MIC_GRANTED;
    if (permission != engine::VoiceSdk::MIC_GRANTED) {
        engine::Log::Warning("GMESDKHost: no microphone permission (code {}); microphone and speaker stay off",
                             permission);
        return;
    }
    EnableMic(true);
    EnableSpeaker(true);
}

void GMESDKHost::OnRecordComplete(int code, const std::string& filePath) {
    if (code != 0) {
        engine::Log::Warning("GMESDKHost: a recording failed (code {}); nothing uploaded", code);
        return;
    }
    // Queued instead of uploaded here; Update calls UploadNext right after the poll that delivers
    // this, so a lone recording starts uploading in the same frame.
    UploadQueue.push_back(filePath);
}

void GMESDKHost::OnUploadComplete(int code, const std::string& filePath, const std::string& fileId) {
    if (code != 0) {
        engine::Log::Warning("GMESDKHost: the upload of {} failed (code {})", filePath, code);
        return;
    }
    // Holds one id: each success overwrites the last, and a failed upload leaves the earlier id in
    // place.
    LastUploadedFileId = fileId;
}

void GMESDKHost::OnRecordingUploaded(int code, const std::string& filePath, const std::string& fileId) {
    OnUploadComplete(code, filePath, fileId);
    // The file goes only once it is uploaded. After a failure it stays on disk, but its path has
    // already left the queue and is not put back.
    if (code == 0) engine::PersistentData::DeleteFile(filePath);
}

void GMESDKHost::OnDownloadComplete(int code, const std::string& filePath, const std::string& fileId) {
    if (code != 0) {
        engine::Log::Warning("GMESDKHost: the download of {} failed (code {}); nothing to play",
                             engine::Log::Excerpt(fileId), code);
        return;
    }
    // Messages play in the order their downloads finish, which can differ from the order they were
    // requested.
    PlayQueue.push_back(filePath);
}

void GMESDKHost::OnPlayComplete(int code, const std::string& filePath) {
    if (code != 0) engine::Log::Warning("GMESDKHost: the playback of {} failed (code {})", filePath, code);
    // Cleared after a failure too, otherwise one bad file would stop PlayNext for good. The
    // downloaded file is deleted in both cases, so a message is played once.
    IsPlaying = false;
    engine::PersistentData::DeleteFile(filePath);
}
