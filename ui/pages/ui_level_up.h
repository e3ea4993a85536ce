#pragma once

#include <array>
#include <memory>

#include "core/run/level_up_page_port.h"
#include "engine/core/component.h"

class LevelUpCard;
class PropCard;

/// The level-up page between waves, as far as the run needs it for now: it serves the run service's queued boxes
/// (one item each, taken or recycled) and then its queued levels (four upgrade choices each), and opens the shop
/// once both queues are empty. Its choices are made through the operations its buttons will call; until it shows
/// them, a choice left unmade for `DEFAULT_CHOICE_SECONDS` is `ChooseFirst`, so a player in a window gets through.
class UILevelUP final : public engine::Component, public LevelUpPagePort {
public:
    /// The scene's page; null outside the run scene.
    static UILevelUP* Instance();

    static constexpr float DEFAULT_CHOICE_SECONDS = 2.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetPageActive(bool show) override;
    void UpdateLevelUpTip(int count) override;
    void UpdateGetBoxTip(int count, bool legendary) override;
    void ShowLevelUpLiveMode() override;
    void ClearLevelUpLiveMode() override { LiveModeShown = false; }

    /// The box's item is added to the local player's items.
    void OnBoxItemTaken();
    /// The box's item is left; its recycle value is paid.
    void OnRecycleClicked();
    /// Choice `index` (0 to 3) of the shown level-up is applied to the local player.
    void OnLevelUpCardChosen(int index);
    /// The box's item taken, or the first level-up choice.
    void ChooseFirst();

    bool IsOpen() const { return m_open; }
    /// The box item on show; null while the page serves level-ups or is closed.
    const std::shared_ptr<PropCard>& BoxItem() const { return m_boxItem; }
    /// The level-up choices on show; empty entries while none is shown.
    const std::array<std::shared_ptr<LevelUpCard>, 4>& Choices() const { return PreviousChoices; }
    bool IsChoosingLevelUp() const { return m_choosingLevelUp; }

    std::array<std::shared_ptr<LevelUpCard>, 4> PreviousChoices;
    bool LiveModeShown = false;

private:
    void ShowNextLevelUpOrBox();
    void ShowNextLevelUp();

    bool m_open = false;
    bool m_choosingLevelUp = false;
    float m_unchosenSeconds = 0.0f;
    std::shared_ptr<PropCard> m_boxItem;
};
