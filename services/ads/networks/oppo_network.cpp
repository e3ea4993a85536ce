#include "services/ads/networks/oppo_network.h"

namespace {

using Kind = BridgeArg::Kind;
using DebugLine = CallbackRow::DebugLine;

std::string Prefixed(std::string_view prefix, std::string_view text) {
    return std::string(prefix) + std::string(text);
}

}  // namespace

BridgedNetwork OppoNetwork::Bridge(std::string_view failurePrefix) {
    return {.javaClass = std::string(JAVA_CLASS),
            .bind = {"bind", {{Kind::Activity}, {Kind::AppKey}}},
            .initFailure = {Prefixed(failurePrefix, " init error: "), engine::LogLevel::ERROR, false},
            .missingClass = LogLine{"Can't find OppoUnionADBridge", engine::LogLevel::ERROR, false}};
}

PlacementCalls OppoNetwork::Calls(const FormatMethods& methods, std::string_view failurePrefix) {
    return {.load = BridgeCall{methods.load, {{Kind::PosId}}},
            .show = BridgeCall{methods.show, {}},
            .has = BridgeCall{methods.has, {}},
            .cacheQuery = PlacementCalls::CacheQuery::HasCached,
            .showLog = LogLine{" ADShow"},
            .loadFailure = {Prefixed(failurePrefix, " ADLoad Error: "), engine::LogLevel::INFO, false},
            .showFailure = {Prefixed(failurePrefix, " ADShow Error:"), engine::LogLevel::ERROR, false},
            .hasFailure = {Prefixed(failurePrefix, " HasCached Error:"), engine::LogLevel::ERROR, false}};
}

std::vector<CallbackRow> OppoNetwork::Callbacks(const CallbackMessages& messages, CallbackRow::Follow closeFollow) {
    return {
        {.name = "ADLoadOk",
         .trigger = &ADMgr::TriggerADLoadOk,
         .message = messages.loadOk,
         .debugLine = DebugLine::None},
        {.name = "ADLoadFail",
         .trigger = &ADMgr::TriggerADLoadFail,
         .message = messages.loadFail,
         .debugLine = DebugLine::None,
         .line = CallbackLine{.text = messages.loadFailLine,
                              .level = engine::LogLevel::ERROR,
                              .withMessage = true,
                              .debugOnly = false,
                              .afterReport = true},
         .gatedByReportLoadFail = true},
        {.name = "ADShow", .trigger = &ADMgr::TriggerADShow, .message = messages.show, .debugLine = DebugLine::None},
        {.name = "ADClick",
         .trigger = &ADMgr::TriggerADClicked,
         .message = messages.click,
         .debugLine = DebugLine::None},
        {.name = "ADClose",
         .trigger = &ADMgr::TriggerADClose,
         .message = messages.close,
         .debugLine = DebugLine::None,
         .follow = closeFollow},
    };
}
