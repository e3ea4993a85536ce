/*
 * Polls for a quit that the anti-addiction listener has queued and turns the first one into a
 * dialog and a timed exit. Update takes the message, Show starts the timer and then builds the
 * dialog, and both the OK button and the timer end in Quit. m_shown is set once and not cleared,
 * so one prompt shows at most one dialog.
 */
#include "services/channels/hykb_quit_prompt.h"

#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/channels/hykb_channel_anti_addiction_callback.h"

namespace {

/// The first T on an object named `name` in the tree under `root`, or null.
template <class T>
T* FindNamed(const engine::SceneObject& root, std::string_view name) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    // The name is compared on the object that carries the component, so a T on a differently named
    // child is passed over; with two matches the first in the list wins.
    for (T* component : found) {
        if (component->GetSceneObject().Name() == name) return component;
    }
    engine::Log::Error("HykbQuitPrompt: its dialog has no {} \"{}\"", engine::TypeName<T>(), name);
    return nullptr;
}

}  // namespace

HykbQuitPrompt& HykbQuitPrompt::Ensure() {
    engine::SceneManager& scenes = engine::SceneManager::Get();
    // Looked up before creating, so a repeated call returns the prompt already there instead of
    // adding a second one.
    if (HykbQuitPrompt* prompt = scenes.FindObjectOfType<HykbQuitPrompt>(true)) return *prompt;
    return scenes.KeptScene().CreateObject(std::string(NAME)).AddComponent<HykbQuitPrompt>();
}

void HykbQuitPrompt::Update() {
    // Taken each frame even while the dialog is up: a further quit is removed from the queue and
    // dropped.
    std::optional<std::string> message = HykbChannelAntiAddictionCallback::TakeQuit();
    if (message && !m_shown) Show(*message);
}

void HykbQuitPrompt::Show(const std::string& message) {
    m_shown = true;
    engine::Log::Info("HykbQuitPrompt: the anti-addiction check ends the game: {}", engine::Log::Excerpt(message));
    // The quit comes all the same when the dialog cannot be built.
    StartRoutine(QuitLater());
    engine::SceneObject* dialog = engine::Instantiate(TEMPLATE, &GetSceneObject().GetTransform());
    if (!dialog) {
        engine::Log::Error("HykbQuitPrompt: no template \"{}\"; the game quits without its dialog", TEMPLATE);
        return;
    }
    // A missing text or button is logged by FindNamed and skipped; the timer started above still
    // ends the game.
    if (auto* text = FindNamed<engine::ui::Text>(*dialog, MESSAGE)) text->SetText(message);
    if (auto* ok = FindNamed<engine::ui::Button>(*dialog, OK_BUTTON)) ok->onClick.Add(*this, &HykbQuitPrompt::Quit);
}

// The button does not cancel QuitLater, so this can run a second time if the process is still
// alive when the delay is over.
void HykbQuitPrompt::Quit() {
    engine::Log::Info("HykbQuitPrompt: quitting");
    engine::Application::Current().Quit();
    engine::Engine::Current().RequestQuit();
}

engine::Routine HykbQuitPrompt::QuitLater() {
    // Real seconds: a paused game or an ad over the screen must not hold the quit back.
    co_await engine::WaitForSecondsRealtime{QUIT_DELAY_SECONDS};
    Quit();
}
