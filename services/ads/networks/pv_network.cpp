/*
 * Builds the binding, calls and callback rows that the PV descriptors are made of, as plain data
 * with no call to the bridge. A format supplies the method names and the show line, while the
 * callback rows are the same for each format. Those rows work together through the completion: one
 * sets it, the skip row leads to that one, and the close row hands it over.
 */
#include "services/ads/networks/pv_network.h"

#include <utility>

namespace {

using Kind = BridgeArg::Kind;
using Completion = CallbackRow::Completion;

}  // namespace

BridgedNetwork PVNetwork::Bridge() {
    return {.javaClass = std::string(JAVA_CLASS),
            .bind = {"bind", {{Kind::Activity}, {Kind::AppKey}, {Kind::AppName}}},
            .debugSwitch = BridgedNetwork::DebugSwitch::WhileDebug,
            .initFailure = {" init sdk fail: ", engine::LogLevel::WARNING},
            .missingClass = LogLine{" init sdk fail.", engine::LogLevel::ERROR}};
}

PlacementCalls PVNetwork::Calls(const Format& format) {
    // The arguments go in the order the bridge method takes them, so the user id has to be
    // appended last. `loadVideoAd` gets placement id, 2, user id; `loadFullScreenAd` stops after
    // the 2.
    BridgeCall load{format.load, {{Kind::PosId}, BridgeArg::Literal(LOAD_FLAG)}};
    if (format.loadPassesUserId) load.args.push_back({Kind::UserId});
    return {.load = std::move(load),
            .show = BridgeCall{format.show, {}},
            .showAnswer = PlacementCalls::ShowAnswer::Bridge,
            .has = BridgeCall{format.has, {}},
            .loadLogs = {{{" ADLoad:"}, PlacementCalls::LoadLogAt::WithCall}},
            .showLog = LogLine{format.showLine, engine::LogLevel::INFO, false}};
}

std::vector<CallbackRow> PVNetwork::Callbacks() {
    // The skip row has no report of its own and names `OnADComplete` in `then`, so renaming that
    // row means changing `then` too. A skip followed by a close therefore goes through Set and
    // then HandOver, as a finished view does.
    return {
        {.name = "OnADLoadOk",
         .trigger = &ADMgr::TriggerADLoadOk,
         .message = "ADVIDEO_LOAD_SUCCESS",
         .debugLineAfterReport = true},
        {.name = "OnADLoadFail",
         .trigger = &ADMgr::TriggerADLoadFail,
         .message = "ADVideoLoadFail",
         .debugLine = CallbackRow::DebugLine::Message,
         .debugLineAfterReport = true,
         .gatedByReportLoadFail = true},
        {.name = "OnADShow", .trigger = &ADMgr::TriggerADShow, .message = "ADVIDEO_SHOW"},
        {.name = "OnADComplete",
         .trigger = &ADMgr::TriggerADComplete,
         .message = "ADVideoComplete",
         .completion = Completion::Set},
        {.name = "OnADSkiped", .then = "OnADComplete"},
        {.name = "OnADClose",
         .trigger = &ADMgr::TriggerADClose,
         .message = "ADVIDEO_CLOSE",
         .completion = Completion::HandOver},
        {.name = "OnADClicked"},
    };
}
