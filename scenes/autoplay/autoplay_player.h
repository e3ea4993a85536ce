#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "scenes/autoplay/autoplay_chooser.h"
#include "scenes/autoplay/autoplay_shopper.h"

namespace engine {
class Scene;
}

class ADBuyUI;
class FirstScene;
class UIGameFinish;
class PrivacyScene;
class UIInGameShop;
class MenuUI;
class UIChoicePage;
class UILevelUP;

/// A bot "player" for unattended runs (tests, smoke runs, benchmarks): it answers every page the way a person
/// would, after a short while of reading, through the same operations the page's buttons call, and its
/// `AutoplayPilot` steers the local player in the arena.
class AutoplayPlayer final : public engine::Component {
public:
    /// Adds the bot to the scene kept across loads; `seed` (the run's) seeds its steering's choices. `menuMode` is
    /// the mode it chooses in the menu ("Single", "Endless", "Cooperation" or "Live"); none leaves the menu alone.
    static void Install(uint32_t seed, std::string menuMode);
    /// After pressing a button that asks for an ad, the real seconds the bot waits for the ad to end, as a person
    /// would watch it; the desktop's stand-in ads are over by then.
    static constexpr float AD_WATCH_SECONDS = 2.0f;

    explicit AutoplayPlayer(std::string menuMode) : m_chooser(std::move(menuMode)) {}

    void Update() override;

private:
    /// Counts a frame spent on the page; true once it has been read for `framesToRead` frames.
    bool Answer(int framesToRead);
    /// Takes the box item (or recycles one that cannot be added), else rerolls once per level when materials are
    /// to spare, else picks the first level-up card.
    void AnswerLevelUp(const UILevelUP& page);
    /// Presses the page's button named `button`, as a click would.
    void Press(std::string_view button);

    int m_framesOnPage = 0;
    bool m_rerolledLevelUp = false;
    float m_watchingUntil = 0.0f;  // real seconds
    // The pages live as long as their scenes: they are looked for again only when another scene becomes active.
    engine::Ref<engine::Scene> m_lookedIn;
    engine::Ref<PrivacyScene> m_privacy;
    engine::Ref<FirstScene> m_startup;
    engine::Ref<UILevelUP> m_levelUp;
    engine::Ref<UIInGameShop> m_shop;
    engine::Ref<ADBuyUI> m_rebirthOffer;
    engine::Ref<UIGameFinish> m_finish;
    engine::Ref<UIChoicePage> m_choice;
    engine::Ref<MenuUI> m_menu;
    AutoplayShopper m_shopper;
    AutoplayChooser m_chooser;
};
