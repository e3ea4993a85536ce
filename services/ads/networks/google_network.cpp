#include "services/ads/networks/google_network.h"

#include <utility>

namespace {

using Kind = BridgeArg::Kind;
using DebugLine = CallbackRow::DebugLine;

/// The SDK's failures are errors in every build: the manager's name, `text`, then the SDK's own words.
CallbackLine SdkFailureLine(std::string text) {
    return {.text = std::move(text),
            .level = engine::LogLevel::ERROR,
            .named = true,
            .withMessage = true,
            .debugOnly = false,
            .afterReport = true};
}

}  // namespace

BridgedNetwork GoogleNetwork::Bridge() {
    // No Google call takes the application key: it is stored and left unused.
    return {.javaClass = std::string(JAVA_CLASS),
            .bind = {"init", {{Kind::Activity}}},
            .initFailure = {" init error: ", engine::LogLevel::ERROR, true}};
}

PlacementCalls GoogleNetwork::Calls(const FormatMethods& methods) {
    return {.load = BridgeCall{methods.load, {{Kind::PosId}}},
            .show = BridgeCall{methods.show, {}},
            .nothingCached = PlacementCalls::WhenNothingCached::Refuse,
            .has = BridgeCall{methods.has, {}}};
}

std::vector<CallbackRow> GoogleNetwork::Callbacks(std::string completion) {
    // A failed show ends the caller's request and loads afresh: reported as a load failure it would spend a try
    // of the budget on an ad that had loaded, and leave the caller waiting for a close that never comes.
    return {
        {.name = "LoadSuccess",
         .trigger = &ADMgr::TriggerADLoadOk,
         .message = "ADVIDEO_LOAD_SUCCESS",
         .debugLine = DebugLine::None},
        {.name = "LoadFail",
         .trigger = &ADMgr::TriggerADLoadFail,
         .debugLine = DebugLine::None,
         .line = SdkFailureLine("-LoadFail:")},
        {.name = "ShowFail",
         .debugLine = DebugLine::None,
         .line = SdkFailureLine("-ShowFaile:"),
         .follow = CallbackRow::Follow::EndRequestAndReload},
        {.name = "OnShow", .trigger = &ADMgr::TriggerADShow, .message = "", .debugLine = DebugLine::None},
        {.name = "OnClose", .trigger = &ADMgr::TriggerADClose, .message = "", .debugLine = DebugLine::None},
        // The SDK's click is reported with the load's success text, as the game always has.
        {.name = "OnClick",
         .trigger = &ADMgr::TriggerADClicked,
         .message = "ADVIDEO_LOAD_SUCCESS",
         .debugLine = DebugLine::None},
        {.name = std::move(completion),
         .trigger = &ADMgr::TriggerADComplete,
         .message = "",
         .debugLine = DebugLine::None,
         .completion = CallbackRow::Completion::Set},
    };
}
