#include "services/ads/networks/ks_network.h"

#include <utility>
#include <vector>

#include "services/ads/networks/reported_callback.h"

namespace {

using Kind = BridgeArg::Kind;
using DebugLine = CallbackRow::DebugLine;

BridgedNetwork Bridge() {
    return {.javaClass = std::string(KSNetwork::JAVA_CLASS),
            .bind = {"bind", {{Kind::Activity}, {Kind::AppKey}}},
            .debugSwitch = BridgedNetwork::DebugSwitch::WhileDebug,
            .initFailure = {"[KSADMgr] init sdk fail: ", engine::LogLevel::WARNING, false},
            .missingClass = LogLine{"[KSADMgr] init sdk fail.", engine::LogLevel::ERROR, false}};
}

/// A line of the manager's name and `text` written after the report, in debug builds.
CallbackLine DebugLineAfterReport(std::string text, bool withMessage) {
    return {.text = std::move(text), .named = true, .withMessage = withMessage, .afterReport = true};
}

std::vector<CallbackRow> Callbacks() {
    CallbackRow loadOk = ReportedCallback("OnADLoadOk", &ADMgr::TriggerADLoadOk);
    loadOk.line = DebugLineAfterReport("OnADLoadOk", false);
    // A failed load is a failed show too: the caller's request ends with its close, and no reward.
    CallbackRow loadFail = {.name = "OnADLoadFail",
                            .trigger = &ADMgr::TriggerADLoadFail,
                            .debugLine = DebugLine::None,
                            .line = DebugLineAfterReport("LoadFail:", true),
                            .follow = CallbackRow::Follow::EndRequest};
    return {
        std::move(loadOk),
        std::move(loadFail),
        ReportedCallback("OnADShow", &ADMgr::TriggerADShow),
        ReportedCallback("OnADClicked", &ADMgr::TriggerADClicked),
        ReportedCallback("OnADComplete", &ADMgr::TriggerADComplete),
        // A skip grants nothing: only the dispatcher's skip hears of it.
        ReportedCallback("OnADSkip", &ADMgr::TriggerADSkiped),
        ReportedCallback("OnADClose", &ADMgr::TriggerADClose, "ADVIDEO_CLOSE"),
    };
}

}  // namespace

BridgedManagerDescriptor KSNetwork::Descriptor(ADSDKType type, ADStyle style, std::string loadAndShow) {
    return {.network = Bridge(),
            .type = type,
            .style = style,
            .calls = {.show = BridgeCall{std::move(loadAndShow), {{Kind::PosId}}},
                      // All three formats ask the one query; the bridge tells them apart.
                      .has = BridgeCall{"hasCachedFinished", {}},
                      .showFailure = {"ADLoad Error: ", engine::LogLevel::INFO}},
            .callbacks = Callbacks()};
}
