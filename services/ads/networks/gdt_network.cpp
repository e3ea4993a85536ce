/*
 * Supplies the binding, calls and callback rows from which GDT descriptors are built. The managers
 * share one set of callback names, so messages are told apart by the scene object they are
 * addressed to, which `BridgedADManager::Awake` names after the class.
 */
#include "services/ads/networks/gdt_network.h"

#include <utility>

namespace {

using Kind = BridgeArg::Kind;
using DebugLine = CallbackRow::DebugLine;

}  // namespace

BridgedNetwork GDTNetwork::Bridge() {
    // `bind` takes a fixed text third, not `AppName`, so these descriptors need no `appName`.
    // `missingClass` replaces `initFailure` when the class cannot be had.
    return {.javaClass = std::string(JAVA_CLASS),
            .bind = {"bind", {{Kind::Activity}, {Kind::AppKey}, BridgeArg::Literal("TEST")}},
            .debugSwitch = BridgedNetwork::DebugSwitch::Always,
            .initFailure = {" init error: ", engine::LogLevel::ERROR, true},
            .missingClass = LogLine{"Can't find GDTADBridge", engine::LogLevel::ERROR, false}};
}

PlacementCalls GDTNetwork::InterCalls() {
    return Calls({"loadInter", {{Kind::PosId}}}, {"showInter", {}}, {"hasInterCachedFinished", {}});
}

// `Refuse` makes a bound show ask `has` first and send nothing when no ad is loaded.
PlacementCalls GDTNetwork::Calls(BridgeCall load, BridgeCall show, BridgeCall has, std::optional<BridgeCall> close) {
    return {.load = std::move(load),
            .show = std::move(show),
            .nothingCached = PlacementCalls::WhenNothingCached::Refuse,
            .close = std::move(close),
            .has = std::move(has)};
}

std::vector<CallbackRow> GDTNetwork::Callbacks() {
    // A row with a `message` reports that text; the load failure row has none and forwards the
    // bridge's.
    return {
        {.name = "OnADLoadOk",
         .trigger = &ADMgr::TriggerADLoadOk,
         .message = "ADVIDEO_LOAD_SUCCESS",
         .debugLineAfterReport = true},
        {.name = "OnADLoadFail",
         .trigger = &ADMgr::TriggerADLoadFail,
         .debugLine = DebugLine::Message,
         .gatedByReportLoadFail = true},
        {.name = "OnADShow", .trigger = &ADMgr::TriggerADShow, .message = ""},
        {.name = "OnADClicked"},
        {.name = "OnADComplete",
         .trigger = &ADMgr::TriggerADComplete,
         .message = "",
         .completion = CallbackRow::Completion::Set},
        {.name = "OnADClose", .trigger = &ADMgr::TriggerADClose, .message = "ADVIDEO_CLOSE"},
    };
}

std::vector<CallbackRow> GDTNetwork::RewardCallbacks() {
    std::vector<CallbackRow> rows = Callbacks();
    // A skipped video was not watched: the skip is only reported, and no completion follows it.
    rows.push_back(
        {.name = "OnADSkip", .trigger = &ADMgr::TriggerADSkiped, .message = "", .debugLine = DebugLine::None});
    // `rows` is a separate copy, so the skip row stays out of the other formats.
    return rows;
}
