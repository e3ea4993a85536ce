/*
 * Produces the pieces from which the CSJ descriptors are assembled: the binding, the full-screen
 * calls, the load log texts and two sets of callback rows. Each function returns a fresh value, so
 * a manager can alter its copy without touching the others. The callback names are parameters
 * because each format has its own.
 */
#include "services/ads/networks/csj_network.h"

#include <utility>

namespace {

using Kind = BridgeArg::Kind;
using DebugLine = CallbackRow::DebugLine;
using Completion = CallbackRow::Completion;

}  // namespace

// The order of the `bind` arguments is the order of the Java parameters: activity, app key, app
// name. `WhileDebug` keeps `enableDebug` out of other builds.
BridgedNetwork CSJNetwork::Bridge() {
    return {.javaClass = std::string(JAVA_CLASS),
            .bind = {"bind", {{Kind::Activity}, {Kind::AppKey}, {Kind::AppName}}},
            .debugSwitch = BridgedNetwork::DebugSwitch::WhileDebug,
            .initFailure = {"[TTADMgr] init sdk fail: ", engine::LogLevel::WARNING, false}};
}

// `nothingCached` stays at `Show`, so a show goes out without asking `has` first, and the bridge's
// own answer becomes the result of `ADShow`.
PlacementCalls CSJNetwork::FullScreenCalls() {
    return {.load = BridgeCall{"loadFullScreenAd", {{Kind::PosId}, BridgeArg::Literal(VIDEO_LOAD_FLAG)}},
            .show = BridgeCall{"showFullScreenAd", {}},
            .showAnswer = PlacementCalls::ShowAnswer::Bridge,
            .logsShowResult = true,
            .has = BridgeCall{"hasFullScreenCachedFinished", {}},
            .hasFailure = {"[CSJ FullScreen HasCachedAll] error: ", engine::LogLevel::ERROR, false}};
}

PlacementCalls::LoadLog CSJNetwork::LoadAdLog() {
    return {{" loadAd"}, PlacementCalls::LoadLogAt::BeforeBudget};
}

FailureText CSJNetwork::DisplayLoadFailure() {
    return {"ADLoad Error: ", engine::LogLevel::INFO};
}

std::vector<CallbackRow> CSJNetwork::VideoCallbacks(const VideoCallbackNames& names,
                                                    std::optional<std::string> loadFailMessage) {
    // `names.complete` serves twice, as a row's name and as the skip row's `then`; the two must
    // stay equal. A skip thus leads to the complete row, which sets the flag, and the close row
    // then hands over the reward.
    return {
        {.name = names.loadOk},
        {.name = names.loadFail,
         .trigger = &ADMgr::TriggerADLoadFail,
         .message = std::move(loadFailMessage),
         .debugLine = DebugLine::None,
         .gatedByReportLoadFail = true},
        {.name = names.show, .trigger = &ADMgr::TriggerADShow, .message = "ADVIDEO_SHOW"},
        {.name = names.complete,
         .trigger = &ADMgr::TriggerADComplete,
         .message = "ADVideoComplete",
         .completion = Completion::Set},
        {.name = names.skip, .then = names.complete},
        {.name = names.close,
         .trigger = &ADMgr::TriggerADClose,
         .message = "ADVIDEO_CLOSE",
         .completion = Completion::HandOver},
        {.name = names.clicked},
    };
}

std::vector<CallbackRow> CSJNetwork::DisplayCallbacks(const DisplayCallbackNames& names, DebugLine loadFailDebugLine,
                                                      std::string completeMessage) {
    // The load failure row sets no `message`, so the bridge's text is passed on. Both load rows
    // report before they write their debug line.
    return {
        {.name = names.loadOk,
         .trigger = &ADMgr::TriggerADLoadOk,
         .message = "ADVIDEO_LOAD_SUCCESS",
         .debugLineAfterReport = true},
        {.name = names.loadFail,
         .trigger = &ADMgr::TriggerADLoadFail,
         .debugLine = loadFailDebugLine,
         .debugLineAfterReport = true,
         .gatedByReportLoadFail = true},
        {.name = names.show, .trigger = &ADMgr::TriggerADShow, .message = ""},
        {.name = names.complete,
         .trigger = &ADMgr::TriggerADComplete,
         .message = std::move(completeMessage),
         .completion = Completion::Set},
        {.name = names.close, .trigger = &ADMgr::TriggerADClose, .message = "ADVIDEO_CLOSE"},
        {.name = names.clicked},
    };
}
