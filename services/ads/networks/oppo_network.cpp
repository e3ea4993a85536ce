/*
 * Builds the parts from which an Oppo manager's descriptor is put together: the binding, the
 * placement calls and the callback rows. The functions only return data; they neither call the
 * bridge nor report to the facade. Whatever differs between managers comes in as an argument, and
 * the results hold their own strings, so the caller may drop its arguments afterwards.
 */
#include "services/ads/networks/oppo_network.h"

#include <utility>

#include "services/ads/networks/reported_callback.h"

namespace {

using Kind = BridgeArg::Kind;

// Both views become strings first because `string_view` has no `+`. No separator is added, so the
// second part brings its own space: "OppoADUnionRewardADMgr" and " init error: " give
// "OppoADUnionRewardADMgr init error: ".
std::string Prefixed(std::string_view prefix, std::string_view text) {
    return std::string(prefix) + std::string(text);
}

}  // namespace

BridgedNetwork OppoNetwork::Bridge(std::string_view failurePrefix) {
    // The missing-class line takes no prefix, so it reads the same whichever manager asked for the
    // binding.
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
    CallbackRow loadFail = ReportedCallback("ADLoadFail", &ADMgr::TriggerADLoadFail, messages.loadFail);
    // The shared helper fills in only the report, so the gate and the error line are added here,
    // before the row is moved into the list.
    loadFail.gatedByReportLoadFail = true;
    loadFail.line = CallbackLine{.text = messages.loadFailLine,
                                 .level = engine::LogLevel::ERROR,
                                 .withMessage = true,
                                 .debugOnly = false,
                                 .afterReport = true};
    CallbackRow close = ReportedCallback("ADClose", &ADMgr::TriggerADClose, messages.close);
    close.follow = closeFollow;
    // The close row is moved from here, so `closeFollow` has to be set on it earlier.
    return {
        ReportedCallback("ADLoadOk", &ADMgr::TriggerADLoadOk, messages.loadOk),
        std::move(loadFail),
        ReportedCallback("ADShow", &ADMgr::TriggerADShow, messages.show),
        ReportedCallback("ADClick", &ADMgr::TriggerADClicked, messages.click),
        std::move(close),
    };
}
