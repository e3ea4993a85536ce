#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/units/floating_text_port.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/tips/stat_icon.h"
#include "ui/tips/tip_pool.h"
#include "ui/tips/tip_view.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine
class PlayerRunData;

/// The short texts that pop up over the arena: damage numbers, the dodge marker, health changes, the level-up
/// banner, the wave's harvest and stat gains, each rising, shaking and shrinking away. It sits on a world-space
/// canvas (its rectangle filling it), so a tip's anchored position is a world point. It is the run model's
/// floating-text port while it lives. Every tip animation counts as live until it ends for any reason; beyond
/// `MAX_LIVE_TIPS` new tips are skipped.
class TipManager final : public engine::Component, public FloatingTextPort {
public:
    static constexpr int MAX_LIVE_TIPS = 100;
    /// How far a tip rises (or the harvest sinks), in world pixels.
    static constexpr float RISE = 60.0f;
    static constexpr float STAT_TIP_DELAY = 0.6f;
    static constexpr engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color YELLOW{1.0f, 0.92f, 0.016f, 1.0f};
    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

    /// The scene's manager, found by type on first use; null outside the run scene.
    static TipManager* Instance();

    void Awake() override;
    /// Remembers the local player, hides the single tips and follows the level-up and stat events.
    void Start() override;
    void OnDestroy() override;

    void OnUnitTookDamage(Unit& unit, int damage, engine::Vector2 direction, float knockback, bool crit, bool dodged,
                          bool dodgedAgain, bool blocked, float effectScale, DamageKind kind) override;
    /// `Harvest`, `LevelUp` and `Health`; any other kind shows nothing.
    void ShowTip(TipKind kind, int value, engine::Vector2 position, PlayerController* player) override;
    /// A "+n" with the stat's icon over the local player, for the local player's gains only.
    void OnStatGained(PlayerRunData& data, const std::string& key, int amount);

    /// Tip animations running now.
    int LiveTips() const { return m_liveTips; }
    /// The sprite of the first `StatIcons` entry named `key`, or null.
    std::shared_ptr<const engine::Sprite> StatSprite(const std::string& key) const;

    /// The single banner and harvest tips (children of the manager, built with the scene).
    engine::Ref<engine::ui::Text> LevelUp;
    engine::Ref<engine::ui::Text> Coin;
    /// Template paths (`engine::TemplateRegistry`) of the pooled tips. `Promote` has a canvas group and an icon.
    std::string Promote;
    std::string DamageTemplate;
    std::string DodgeTemplate;
    std::string HealthTemplate;
    std::string PosSounds;
    std::string HarvestNegSounds;
    std::vector<StatIcon> StatIcons;

private:
    /// How a tip moves once shown.
    struct Motion {
        engine::Vector2 start;
        engine::Vector2 end;
        float shakeStrength = 5.0f;
        bool fade = false;
        float delay = 0.0f;
    };

    void OnLevelUp();
    bool HasRoom() const { return m_liveTips <= MAX_LIVE_TIPS; }
    std::shared_ptr<TipView> Take(TipPool& pool);
    /// The banner or harvest tip, its running animation cut first; null when it is gone.
    std::shared_ptr<TipView> Restart(const std::shared_ptr<TipView>& single);
    void ShowDamage(Unit& unit, int damage, bool crit, bool onLocalPlayer, DamageKind kind);
    void ShowDodge(Unit& unit);
    void ShowHarvest(int value, engine::Vector2 position);
    void ShowLevelUp(engine::Vector2 position, PlayerController* player);
    void ShowHealth(int value, engine::Vector2 position);
    void ShowStatGainTip(engine::Vector2 position, int amount, const std::string& key);
    /// Counts the tip as live until its animation ends for any reason, then frees it.
    void ShowFloatingText(const std::shared_ptr<TipView>& view, const Motion& motion);
    void PlaySound(const std::string& clip, float volumeChange) const;
    /// The local player's position, or `fallback` without one.
    engine::Vector2 LocalPlayerPosition(engine::Vector2 fallback) const;

    static inline engine::Ref<TipManager> s_instance;
    TipPool m_damage{""};
    TipPool m_dodge{""};
    TipPool m_health{""};
    TipPool m_promote{""};
    std::shared_ptr<TipView> m_levelUp;
    std::shared_ptr<TipView> m_coin;
    engine::Ref<engine::Transform> m_localPlayer;
    int m_liveTips = 0;
};
