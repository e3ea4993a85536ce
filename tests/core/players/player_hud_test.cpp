/*
 * Checks which calls the player makes on its display, and in what order, when it is hurt or
 * healed. A recorder stands in for both the HUD port and the floating text port, and a listener on
 * `OnLifeBarUpdate` covers the life bar. All three append text to the one `lines` vector, so a
 * single `ElementsAre` checks content and order across them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/framework/port.h"
#include "core/players/player_hud_port.h"
#include "core/units/floating_text_port.h"
#include "engine/core/transform.h"
#include "tests/core/players/player_fixture.h"

namespace {

using ::testing::ElementsAre;

/// Notes every call the player makes on the HUD and the floating texts, in order.
class Journal final : public PlayerHudPort, public FloatingTextPort {
public:
    // Holds a reference only, so two journals can share one list; the list belongs to the fixture.
    explicit Journal(std::vector<std::string>& lines) : m_lines(lines) {}

    void UpdateFromHp(float hp, float max) override { Note("vignette", hp, max); }
    void UpdateHealth(float current, float max) override { Note("health", current, max); }
    // Direction, knockback, the second dodge flag and the damage kind are left out of the line, so
    // these tests do not pin them.
    void OnUnitTookDamage(Unit& unit, int damage, engine::Vector2 /*direction*/, float /*knockback*/, bool crit,
                          bool dodged, bool /*dodgedAgain*/, bool blocked, float effectScale,
                          DamageKind /*kind*/) override {
        m_lines.push_back(fmt::format("took {} by {} crit {} dodged {} blocked {} scale {}", damage, unit.Name(), crit,
                                      dodged, blocked, effectScale));
    }
    // The kind is written as its integer value, and a null player is written as "nobody" instead
    // of being dereferenced.
    void ShowTip(TipKind kind, int value, engine::Vector2 position, PlayerController* player) override {
        m_lines.push_back(fmt::format("tip {} {} at ({}, {}) for {}", static_cast<int>(kind), value, position.x,
                                      position.y, player ? player->Name() : "nobody"));
    }

private:
    void Note(const char* what, float value, float max) {
        m_lines.push_back(fmt::format("{} {}/{}", what, value, max));
    }

    std::vector<std::string>& m_lines;
};

class PlayerHudTest : public test::PlayerTest {
protected:
    // The wave starts before anything is listening, so the updates made by `Init` stay out of
    // `lines`. Each port takes ownership of its implementation, which is why two journals are
    // installed.
    PlayerHudTest() {
        StartWave(100);
        player->OnLifeBarUpdate.Add(
            [this](float value, float max) { lines.push_back(fmt::format("life bar {}/{}", value, max)); });
        Port<PlayerHudPort>::Install(std::make_unique<Journal>(lines));
        Port<FloatingTextPort>::Install(std::make_unique<Journal>(lines));
    }

    std::vector<std::string> lines;
};

TEST_F(PlayerHudTest, AHitReportsTheDamageThenShowsTheVignetteTheLifeBarAndTheHudBar) {
    Hit(25);
    // Health is already down to 75 when the first display call arrives, and the damage report
    // comes last.
    EXPECT_THAT(lines, ElementsAre("vignette 75/100", "life bar 75/100", "health 75/100",
                                   "took 25 by Player crit false dodged false blocked false scale 1"));
}

TEST_F(PlayerHudTest, AHealShowsItsAmountOverThePlayer) {
    player->GetTransform().SetPosition({40.0f, -12.0f});
    Hit(30);
    // Drops the lines of the preparatory hit, leaving those of the heal.
    lines.clear();
    // Asks for 50 with 30 missing, so the tip shows the 30 actually restored, at the player's
    // position.
    player->OnHealingEffect(50, false);
    EXPECT_THAT(lines, ElementsAre("vignette 100/100", "life bar 100/100", "health 100/100",
                                   "tip 0 30 at (40, -12) for Player"))
        << "the heal is capped at the health missing";
}

}  // namespace
