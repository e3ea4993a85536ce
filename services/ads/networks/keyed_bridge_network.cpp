/*
 * Turns a network's class name, method names and texts into the pieces that its managers'
 * descriptors are made of. Nothing here calls a bridge or keeps state: each function returns a
 * fresh value, and string views are copied into strings, so they need only outlive the call.
 * `Bridge` and `Calls` build their failure texts through `Failure`, and the callback rows build
 * their debug lines through `DebugText`. Every row turns the stock debug line off, so a row logs
 * only what it sets itself.
 */
#include "services/ads/networks/keyed_bridge_network.h"

#include <utility>

namespace {

using Kind = BridgeArg::Kind;
using DebugLine = CallbackRow::DebugLine;

}  // namespace

BridgedNetwork KeyedBridgeNetwork::Bridge(std::string_view javaClass, std::string_view missingClass,
                                          std::string_view textOwner) {
    // `textOwner` reaches the init failure alone; the missing-class text is used exactly as given.
    return {.javaClass = std::string(javaClass),
            .bind = {"bind", {{Kind::Activity}, {Kind::AppKey}}},
            .debugSwitch = BridgedNetwork::DebugSwitch::Always,
            .initFailure = Failure(textOwner, " init error: ", engine::LogLevel::ERROR),
            .missingClass = LogLine{std::string(missingClass), engine::LogLevel::ERROR, false}};
}

PlacementCalls KeyedBridgeNetwork::Calls(const FormatMethods& methods, std::string_view textOwner) {
    // The load lists the placement id as its one argument, so the substitute user id is not sent
    // with it. A failed load is logged as INFO, a failed show or cache query as ERROR.
    return {.load = BridgeCall{methods.load, {{Kind::PosId}}},
            .show = BridgeCall{methods.show, {}},
            .nothingCached = PlacementCalls::WhenNothingCached::Load,
            .nothingCachedUserId = std::string(NOTHING_CACHED_USER),
            .has = BridgeCall{methods.has, {}},
            .cacheQuery = PlacementCalls::CacheQuery::HasCached,
            .loadFailure = Failure(textOwner, " ADLoad Error: ", engine::LogLevel::INFO),
            .showFailure = Failure(textOwner, " ADShow Error:", engine::LogLevel::ERROR),
            .hasFailure = Failure(textOwner, " HasCached Error:", engine::LogLevel::ERROR)};
}

FailureText KeyedBridgeNetwork::Failure(std::string_view textOwner, std::string_view text, engine::LogLevel level) {
    // An empty owner sets the last field, which asks for the manager's own name instead. The owner
    // "MetaAdInterADMgr" with " init error: " gives "MetaAdInterADMgr init error: " and false; no
    // owner gives " init error: " and true. The texts bring their own leading space, as none is
    // added here.
    return {std::string(textOwner) + std::string(text), level, textOwner.empty()};
}

CallbackLine KeyedBridgeNetwork::DebugText(std::string_view text, bool withMessage) {
    // The other fields keep the defaults of `CallbackLine`, so a change to those defaults reaches
    // every row with a debug text.
    return {.text = std::string(text), .withMessage = withMessage};
}

CallbackRow KeyedBridgeNetwork::Shown(std::string_view name, std::string_view debugText) {
    return {.name = std::string(name),
            .trigger = &ADMgr::TriggerADShow,
            .message = "ADVIDEO_SHOW",
            .debugLine = DebugLine::None,
            .line = DebugText(debugText)};
}

CallbackRow KeyedBridgeNetwork::Clicked(std::string_view name, std::string_view debugText) {
    return {.name = std::string(name), .debugLine = DebugLine::None, .line = DebugText(debugText)};
}

CallbackRow KeyedBridgeNetwork::Loaded(std::string_view name, std::string_view debugText) {
    return {.name = std::string(name), .debugLine = DebugLine::None, .line = DebugText(debugText, true)};
}

CallbackRow KeyedBridgeNetwork::LoadFailed(std::string_view name, std::optional<std::string> message) {
    // An empty string still counts as a message; only `std::nullopt` lets the bridge's own text
    // through.
    return {.name = std::string(name),
            .trigger = &ADMgr::TriggerADLoadFail,
            .message = std::move(message),
            .debugLine = DebugLine::None,
            .gatedByReportLoadFail = true};
}

CallbackRow KeyedBridgeNetwork::Completed(std::string_view name, std::string_view debugText) {
    // Sets the mark that the row of `Closed` hands over. A list holding `Closed` without this row,
    // such as the banner's, never sets it.
    return {.name = std::string(name),
            .trigger = &ADMgr::TriggerADComplete,
            .message = "ADVideoComplete",
            .debugLine = DebugLine::None,
            .line = DebugText(debugText),
            .completion = CallbackRow::Completion::Set};
}

CallbackRow KeyedBridgeNetwork::Closed(std::string_view name, std::string_view debugText) {
    return {.name = std::string(name),
            .trigger = &ADMgr::TriggerADClose,
            .message = "ADVIDEO_CLOSE",
            .debugLine = DebugLine::None,
            .line = DebugText(debugText),
            .completion = CallbackRow::Completion::HandOver};
}

CallbackRow KeyedBridgeNetwork::ShowFailed(std::string_view name) {
    // With no trigger and no line, all that this row does lies in `follow`.
    return {
        .name = std::string(name), .debugLine = DebugLine::None, .follow = CallbackRow::Follow::EndRequestAndReload};
}

CallbackRow KeyedBridgeNetwork::InitResult(std::string_view name, bool debugOnly) {
    return {.name = std::string(name),
            .debugLine = DebugLine::None,
            .line = CallbackLine{.level = engine::LogLevel::ERROR, .withMessage = true, .debugOnly = debugOnly}};
}
