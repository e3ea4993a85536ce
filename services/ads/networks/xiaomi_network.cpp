/*
 * Builds the binding and the outcome rows that the Xiaomi descriptors are composed of. Each row
 * function takes the bridge's callback name, since the formats name the same event differently,
 * and returns a row the caller places in its list. The load rows report to the facade and then
 * log; the show failure only logs and ends the request.
 */
#include "services/ads/networks/xiaomi_network.h"

#include <utility>

#include "services/ads/networks/reported_callback.h"

namespace {

using Kind = BridgeArg::Kind;

}  // namespace

BridgedNetwork XiaomiNetwork::Bridge() {
    return {.javaClass = std::string(JAVA_CLASS),
            .bind = {"Init", {{Kind::Activity}, {Kind::AppKey}, BridgeArg::Literal("")}},
            .initFailure = {"XMADMgr init error: ", engine::LogLevel::ERROR, false},
            .missingClass = LogLine{"[XMADMgr] init sdk fail.", engine::LogLevel::ERROR, false}};
}

CallbackRow XiaomiNetwork::LoadOk(std::string name, bool everyBuild) {
    CallbackRow row = ReportedCallback(std::move(name), &ADMgr::TriggerADLoadOk);
    // `everyBuild` is turned round into `debugOnly`: false, as the banner passes, keeps the line
    // to debugging, and true, as the native ad passes, writes it always.
    row.line = CallbackLine{.text = "OnADLoadOk", .named = true, .debugOnly = !everyBuild, .afterReport = true};
    return row;
}

CallbackRow XiaomiNetwork::LoadError(std::string name, engine::LogLevel level) {
    return {.name = std::move(name),
            .trigger = &ADMgr::TriggerADLoadFail,
            .debugLine = CallbackRow::DebugLine::None,
            .line = CallbackLine{.text = "LoadFail:",
                                 .level = level,
                                 .named = true,
                                 .withMessage = true,
                                 .debugOnly = false,
                                 .afterReport = true}};
}

CallbackRow XiaomiNetwork::ShowFail(std::string name, std::string text, CallbackRow::Follow follow) {
    // No trigger is set, so the facade gets no report from this row; what happens next rests on
    // `follow`. The line puts the name before `text`, which is why callers pass texts that open
    // with a dash, such as "-XM Banner Show Fail".
    return {.name = std::move(name),
            .debugLine = CallbackRow::DebugLine::None,
            .line = CallbackLine{.text = std::move(text),
                                 .level = engine::LogLevel::ERROR,
                                 .named = true,
                                 .withMessage = true,
                                 .debugOnly = false},
            .follow = follow};
}
