#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/run/drop_type.h"
#include "core/run/level_up_page_port.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class UICardBase;
class LevelUpCard;
class PropCard;
class UIPlayerAttributes;

namespace engine {
class SceneObject;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// The level-up page between waves: it serves the run service's queued boxes (one item each, taken or recycled)
/// and then its queued levels (four upgrade cards each, or a paid reroll), and opens the shop once both queues are
/// empty. It also keeps the HUD's pending marks, one per queued level-up and per queued box. In Live mode it opens
/// during the wave and closes again without the shop.
class UILevelUP final : public engine::Component, public LevelUpPagePort {
public:
    /// The scene's page; null outside the run scene.
    static UILevelUP* Instance();

    void Awake() override;
    /// Binds the buttons, hides the page and every mark.
    void Start() override;
    void OnDestroy() override;

    void SetPageActive(bool show) override;
    void UpdateLevelUpTip(int count) override;
    void UpdateGetBoxTip(int count, bool legendary) override;
    void ShowLevelUpLiveMode() override;
    void ClearLevelUpLiveMode() override { LiveModeShown = false; }

    /// The box card's select: its item joins the local player's items.
    void OnBoxItemTaken();
    /// The recycle button: the shown box card is sold (once) and the page goes on without it.
    void OnRecycleClicked();
    /// Level card `index`'s select: its upgrade is applied to the local player.
    void OnLevelUpCardChosen(size_t index);
    /// The reroll button: four new choices for the player's current level, when the price can be paid.
    void RerollLevelUpChoices();

    bool IsOpen() const { return m_open; }
    /// The box item on show; null while the page serves level-ups or is closed.
    const std::shared_ptr<PropCard>& BoxItem() const { return m_boxItem; }
    /// Whether four level-up choices are on show.
    bool IsChoosingLevelUp() const { return m_choosingLevelUp; }
    /// Marks shown now, of those made so far.
    static int ShownMarks(const std::vector<engine::Ref<engine::ui::Image>>& marks);

    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::ui::CanvasGroup> BoxCanvas;
    engine::Ref<engine::ui::CanvasGroup> LevelCanvas;
    engine::Ref<UICardBase> BoxCard;
    engine::Ref<engine::ui::Text> SellText;
    engine::Ref<engine::ui::Button> SellButton;
    std::array<engine::Ref<UICardBase>, 4> LevelCards;
    engine::Ref<engine::ui::Button> RefeshBtn;
    engine::Ref<engine::ui::Text> RefreshCoinsTxt;
    engine::Ref<engine::ui::CanvasGroup> TipCanvas;
    engine::Ref<engine::SceneObject> LevelUpTipParent;
    std::vector<engine::Ref<engine::ui::Image>> LevelUpTips;
    engine::Ref<engine::SceneObject> GetBoxTipParent;
    std::vector<engine::Ref<engine::ui::Image>> GetBoxTips;
    /// Resources path of the mark that further marks are copied from.
    std::string TipTemplate;
    /// The run's one stats panel, shared with the other pages.
    engine::Ref<UIPlayerAttributes> PlayerInforPage;

    std::array<std::shared_ptr<LevelUpCard>, 4> PreviousChoices;
    int RerollPrice = 0;
    bool CanAffordReroll = false;
    bool LiveModeShown = false;

    /// Faded marks while the page is closed: they only remind.
    static constexpr float CLOSED_TIP_ALPHA = 0.4f;

private:
    void ShowNextLevelUpOrBox();
    void ShowNextLevelUp();
    void ShowBoxItem(const std::shared_ptr<PropCard>& card);
    void ShowLevelUpChoices(const std::array<std::shared_ptr<LevelUpCard>, 4>& choices);
    const std::array<std::shared_ptr<LevelUpCard>, 4>& DrawLevelUpChoices(int level);
    /// Shows mark `count` − 1, first making marks up to `count` from the template.
    engine::ui::Image* ShowMark(std::vector<engine::Ref<engine::ui::Image>>& marks, engine::SceneObject* parent,
                                int count);
    static void HideMark(std::vector<engine::Ref<engine::ui::Image>>& marks, int count);
    void HideLevelUpTip(int count) { HideMark(LevelUpTips, count); }
    void HideBoxTip(int count) { HideMark(GetBoxTips, count); }
    static void SetCanvasVisible(engine::ui::CanvasGroup* canvas, bool visible);
    void PlaceAttributesPanel(bool boxPart);
    void ShowAttributes(bool show);

    bool m_open = false;
    bool m_choosingLevelUp = false;
    std::shared_ptr<PropCard> m_boxItem;
    // What is on show, to be queued again if the page is reopened over it.
    std::optional<DropType> m_servedBox;
    int m_servedLevel = 0;
};
