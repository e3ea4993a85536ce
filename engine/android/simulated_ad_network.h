#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/ad_network_row.h"
#include "engine/android/ad_script.h"
#include "engine/android/android_side.h"
#include "engine/core/ref.h"

namespace engine::android {

class SimulatedAdPanel;

/// The desktop's stand-in for one ad network's bridge class, all of it read from the network's descriptor row,
/// so another network is another row. Outcomes follow scripts, timed in real seconds advanced by `Tick`.
///
/// A script belongs to a slot: a format, or a format narrowed to one placement id; a load or show uses the
/// script of its placement's slot, else its format's, else the network's default.
///
/// Formats shared by several managers: a load goes to the target whose placement tag its placement id contains,
/// otherwise to the format's first target. Ads are cached per placement id (a second load of a cached placement
/// refreshes it); "has" answers whether any ad of the formats that share that method is cached, and a show
/// plays the first target's ad when one is cached, else the most recently cached one, with the callbacks of the
/// target that loaded it.
///
/// With the panel on (a window without the autoplay bot), a show whose script plays opens the simulated ad
/// panel instead of playing its timed events: "shown" at once, then the script's completion or skip at the end
/// of the panel's countdown and the close when its button is pressed. A failing or silent show stays scripted.
class SimulatedAdNetwork final : public JavaClassSimulation {
public:
    explicit SimulatedAdNetwork(AdNetworkRow row, AdScript defaultScript = {}, bool showPanel = false);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    /// Answers the row's methods; another method, a load or show before bind, a bind without an activity or a
    /// load without a text placement id throws `AndroidJavaException`.
    JavaValue CallStatic(std::string_view method, const std::vector<JavaValue>& args) override;
    void Tick(float realDelta) override;

    const AdNetworkRow& Row() const { return m_row; }
    bool IsBound() const { return m_bound; }
    /// The script of every slot that has none of its own.
    void SetDefaultScript(AdScript script) { m_defaultScript = std::move(script); }
    /// The script of every placement of `format` (a format the row lacks is logged and ignored).
    void SetScript(std::string_view format, AdScript script);
    /// The script of `placementId` of `format` alone.
    void SetScript(std::string_view format, std::string placementId, AdScript script);
    void SetShowPanel(bool showPanel) { m_showPanel = showPanel; }

private:
    struct Slot {
        std::string format;
        std::string placementId{};  // empty: every placement of the format
        AdScript script;
    };
    struct CachedAd {
        std::string placementId{};
        size_t target;
    };
    enum class Action { LOADED, LOAD_FAILED, EVENT };
    /// Something due at `at` real seconds of the simulation's clock; equal times go in scheduling order.
    struct Scheduled {
        double at = 0.0;
        uint64_t order = 0;
        Action action = Action::EVENT;
        size_t format = 0;
        size_t target = 0;
        std::string placementId{};
        AdEvent event = AdEvent::SHOWN;
        std::string text{};
    };

    void Bind(const std::vector<JavaValue>& args);
    void Load(size_t format, const std::vector<JavaValue>& args);
    bool Has(std::string_view method) const;
    JavaValue Show(size_t format);
    void Close(size_t format);
    void Loaded(const Scheduled& load);
    void Play(size_t format, size_t target, const ShowScript& script);
    void OpenPanel(size_t format, size_t target, const ShowScript& script);

    void RequireBound(std::string_view method) const;
    size_t TargetFor(const AdFormatRow& format, std::string_view placementId) const;
    const AdScript& ScriptFor(const AdFormatRow& format, std::string_view placementId) const;
    void Schedule(float delay, Scheduled item);
    /// Runs what is due by now, including what that schedules for now.
    void RunDue();
    void Run(const Scheduled& item);
    /// Sends the target's `callback` (none when the row has no name for it).
    void Send(const AdTarget& target, std::string AdTarget::*callback, std::string text = {}) const;

    AdNetworkRow m_row;
    AdScript m_defaultScript;
    std::vector<Slot> m_slots;
    std::vector<std::vector<CachedAd>> m_cache;  // by format, oldest first
    std::vector<Scheduled> m_scheduled;
    Ref<SimulatedAdPanel> m_panel;
    size_t m_panelFormat = 0;
    size_t m_panelTarget = 0;
    double m_now = 0.0;
    uint64_t m_nextOrder = 0;
    bool m_bound = false;
    bool m_showPanel;
};

}  // namespace engine::android
