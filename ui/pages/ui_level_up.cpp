/*
 * Runs the pause page that hands out what a wave earned: it serves queued boxes one by one, then
 * queued level-ups, and then passes on to the shop. The run service's two queues drive it. Opening
 * the page pulls the first entry, and each button handler settles the entry on show and pulls the
 * next, until both queues are empty. The entry being served is already off its queue and lives
 * only in the page's members, so a reopening has to put it back. In Live mode the same chain runs
 * during a wave and closes without the shop.
 */
#include "ui/pages/ui_level_up.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/cards/level_up_card.h"
#include "combat/cards/prop_card.h"
#include "combat/items/item_service.h"
#include "combat/text/game_ui_text.h"
#include "core/audio/audio_manager.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/game_utils.h"
#include "core/framework/port.h"
#include "core/framework/scene_instance.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/render/colors.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/cards/ui_card_base.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/pages/ui_in_game_shop.h"

namespace {

engine::Ref<UILevelUP> s_instance;

// Entries still waiting, without the one on show, since serving pops it first. That makes the
// result the zero-based index of the served entry's mark: with three boxes pending, serving one
// leaves 2, and marks[2] is the last one lit.
int QueueLength(const MainService* service, bool boxes) {
    if (service == nullptr) return 0;
    return static_cast<int>(boxes ? service->ConsumablesToProcess.size() : service->UpgradesToProcess.size());
}

std::string FillNumber(const std::string& format, int value) {
    const std::vector<std::string> args{std::to_string(value)};
    return GameUIText::Fill(format, args);
}

}  // namespace

UILevelUP* UILevelUP::Instance() {
    return FindSceneInstance(s_instance);
}

void UILevelUP::Awake() {
    Port<LevelUpPagePort>::Attach(*this);
}

// The page starts closed with no marks lit; marks already listed in the scene are kept and lit
// again later by ShowMark.
void UILevelUP::Start() {
    if (engine::ui::Button* reroll = RefeshBtn.Get()) reroll->onClick.Add(*this, &UILevelUP::RerollLevelUpChoices);
    // The one listener of the recycle button: it sells the shown card before the page moves on, so the card paid
    // is always the one the player saw.
    if (engine::ui::Button* sell = SellButton.Get()) sell->onClick.Add(*this, &UILevelUP::OnRecycleClicked);
    if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
    for (auto* marks : {&LevelUpTips, &GetBoxTips}) {
        for (const engine::Ref<engine::ui::Image>& mark : *marks)
            if (engine::ui::Image* image = mark.Get()) image->GetSceneObject().SetActive(false);
    }
}

void UILevelUP::OnDestroy() {
    Port<LevelUpPagePort>::Detach(*this);
}

// Opening serves the first pending entry; closing clears what was on show and moves on to the
// shop. The Live path does not close through here, because that would open the shop during the
// wave.
void UILevelUP::SetPageActive(bool show) {
    if (show) {
        MainService* service = MainService::Instance();
        // Reopened over an item still on show (a Live page when the wave ends): the item goes back to the front
        // of its queue, so it is served again instead of lost.
        if (m_open && service != nullptr) {
            if (m_servedBox) service->ConsumablesToProcess.push_front(*m_servedBox);
            if (m_choosingLevelUp) service->UpgradesToProcess.push_front(m_servedLevel);
        }
        // Set only after the check above, which needs to know whether the page was open before
        // this call.
        m_open = true;
        if (engine::SceneObject* content = Content.Get()) content->SetActive(true);
        ShowAttributes(true);
        if (engine::ui::CanvasGroup* tips = TipCanvas.Get()) tips->SetAlpha(1.0f);
        SetCanvasVisible(LevelCanvas.Get(), false);
        SetCanvasVisible(BoxCanvas.Get(), true);
        PlaceAttributesPanel(true);
        // Must stay last: with both queues empty this call closes the page again at once, and any
        // activation after it would leave a closed page visible.
        ShowNextLevelUpOrBox();
        return;
    }
    m_open = false;
    m_boxItem = nullptr;
    m_servedBox.reset();
    m_choosingLevelUp = false;
    if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
    SetCanvasVisible(LevelCanvas.Get(), false);
    if (engine::ui::CanvasGroup* tips = TipCanvas.Get()) tips->SetAlpha(CLOSED_TIP_ALPHA);
    if (UIInGameShop* shop = UIInGameShop::Instance()) {
        shop->ShowShopPage();
    } else {
        engine::Log::Error("{}: no shop page; the next wave cannot start", Name());
    }
}

// Boxes come before level-ups. Each call consumes at most one box itself, and the repeat after an
// empty draw has a shorter queue, so the recursion ends.
void UILevelUP::ShowNextLevelUpOrBox() {
    MainService* service = MainService::Instance();
    const ItemService* items = ItemService::Instance();
    if (service == nullptr || items == nullptr) {
        engine::Log::Error("{}: no run service or item service; the page closes", Name());
        SetPageActive(false);
        return;
    }
    // Cleared before the next draw, so that once the boxes run out the take and recycle handlers
    // find no item and refuse.
    m_boxItem = nullptr;
    m_servedBox.reset();
    if (service->ConsumablesToProcess.empty()) {
        // The price starts afresh here, when the page turns from boxes to level-ups. Choosing a
        // card goes straight to ShowNextLevelUp, so rerolls made for one level-up keep the price
        // raised for the next ones.
        RerollPrice = ItemService::NextRerollPrice(PlayerRunData::CurrentWave + 1, PlayerRunData::CurrentWave + 1);
        PlaceAttributesPanel(false);
        ShowNextLevelUp();
        return;
    }
    const DropType kind = service->ConsumablesToProcess.front();
    service->ConsumablesToProcess.pop_front();
    std::shared_ptr<PropCard> card = items->PickItemCard(PlayerRunData::CurrentWave, kind);
    if (!card) {
        // An empty pool gives no item: the box is spent and the page goes on.
        engine::Log::Warning("{}: a box held no item", Name());
        HideBoxTip(QueueLength(service, true));
        ShowNextLevelUpOrBox();
        return;
    }
    // Remembered so that SetPageActive can requeue this kind of box if the page is reopened before
    // the item is taken or sold.
    m_servedBox = kind;
    ShowBoxItem(card);
}

// Needs a card that is not null, since its price is read for the recycle label.
void UILevelUP::ShowBoxItem(const std::shared_ptr<PropCard>& card) {
    m_boxItem = card;
    if (UICardBase* box = BoxCard.Get()) box->InitCardInfor(card, [this](UICardBase&) { OnBoxItemTaken(); });
    const int value = ItemService::GetRecycleValue(PlayerRunData::CurrentWave + 1, card->CardPrice(), false, true);
    if (engine::ui::Text* text = SellText.Get()) text->SetText(FillNumber(GameUIText::GetRecycleText(), value));
}

// Serves one level-up, or ends the page when none is left. A missing run service counts as an
// empty queue.
void UILevelUP::ShowNextLevelUp() {
    MainService* service = MainService::Instance();
    m_choosingLevelUp = false;
    if (service != nullptr && !service->UpgradesToProcess.empty()) {
        m_servedLevel = service->UpgradesToProcess.front();
        service->UpgradesToProcess.pop_front();
        m_choosingLevelUp = true;
        ShowLevelUpChoices(DrawLevelUpChoices(m_servedLevel));
        SetCanvasVisible(BoxCanvas.Get(), false);
        SetCanvasVisible(LevelCanvas.Get(), true);
        return;
    }
    // The flag is dropped here, so the next box of a Live wave can open the page again.
    if (LiveModeShown) {
        // Opened during a Live wave: the wave goes on without a shop.
        LiveModeShown = false;
        m_open = false;
        SetCanvasVisible(LevelCanvas.Get(), false);
        if (engine::SceneObject* content = Content.Get()) content->SetActive(false);
        ShowAttributes(false);
        return;
    }
    SetPageActive(false);
}

// The last choices go into the draw and are replaced by its result. Without an item service they
// stay as they were.
const std::array<std::shared_ptr<LevelUpCard>, 4>& UILevelUP::DrawLevelUpChoices(int level) {
    if (const ItemService* items = ItemService::Instance())
        PreviousChoices = items->PickLevelUpChoices(level, PreviousChoices);
    return PreviousChoices;
}

// Also settles CanAffordReroll, which the reroll button relies on, so it has to run after each
// change of RerollPrice. A price equal to the materials held is still affordable.
void UILevelUP::ShowLevelUpChoices(const std::array<std::shared_ptr<LevelUpCard>, 4>& choices) {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    CanAffordReroll = local != nullptr && local->Materials >= RerollPrice;
    if (engine::ui::Text* text = RefreshCoinsTxt.Get()) {
        text->SetText(FillNumber(GameUIText::GetRerollText(), RerollPrice));
        text->SetColor(CanAffordReroll ? engine::Colors::WHITE : engine::Colors::RED);
    }
    for (size_t i = 0; i < LevelCards.size(); ++i) {
        UICardBase* widget = LevelCards[i].Get();
        if (widget == nullptr) continue;
        if (choices[i]) {
            // The slot index is captured rather than the card; OnLevelUpCardChosen looks it up in
            // PreviousChoices, so widgets and choices must keep the same order.
            widget->InitCardInfor(choices[i], [this, i](UICardBase&) { OnLevelUpCardChosen(i); });
        } else {
            widget->SetActive(false);
        }
    }
}

void UILevelUP::OnBoxItemTaken() {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!m_boxItem || local == nullptr) {
        engine::Log::Warning("{}: no box item on show to take", Name());
        return;
    }
    local->AddItem(m_boxItem);
    HideBoxTip(QueueLength(MainService::Instance(), true));
    GameEvents::RaiseAttributesChanged();
    ShowNextLevelUpOrBox();
}

void UILevelUP::OnRecycleClicked() {
    if (!m_boxItem) {
        engine::Log::Warning("{}: no box item on show to recycle", Name());
        return;
    }
    // Sold through the widget while it still shows this item; serving the next entry would put
    // another card in it.
    if (UICardBase* box = BoxCard.Get()) box->Sell();
    HideBoxTip(QueueLength(MainService::Instance(), true));
    ShowNextLevelUpOrBox();
}

void UILevelUP::OnLevelUpCardChosen(size_t index) {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!m_choosingLevelUp || index >= PreviousChoices.size() || !PreviousChoices[index] || local == nullptr) {
        engine::Log::Warning("{}: no level-up choice {} on show", Name(), index);
        return;
    }
    // Copied, not referenced: ShowNextLevelUp below overwrites PreviousChoices with the next draw.
    const std::shared_ptr<LevelUpCard> card = PreviousChoices[index];
    HideLevelUpTip(QueueLength(MainService::Instance(), false));
    card->ApplyCardEffects(*local);
    GameEvents::RaiseAttributesChanged();
    ShowNextLevelUp();
}

void UILevelUP::RerollLevelUpChoices() {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!m_choosingLevelUp || !CanAffordReroll || local == nullptr) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBuyOnShot(1.0f);
    // The current price is paid before it is raised, and the new one is shown with the new
    // choices.
    local->SpendMaterials(RerollPrice);
    RerollPrice = ItemService::NextRerollPrice(PlayerRunData::CurrentWave + 1, RerollPrice);
    ShowLevelUpChoices(DrawLevelUpChoices(local->Level));
}

void UILevelUP::UpdateLevelUpTip(int count) {
    ShowMark(LevelUpTips, LevelUpTipParent.Get(), count);
}

// Marks are reused, so the sprite is set each time; otherwise a mark could keep the look of an
// earlier box. `count` is one-based, as in ShowMark.
void UILevelUP::UpdateGetBoxTip(int count, bool legendary) {
    if (engine::ui::Image* mark = ShowMark(GetBoxTips, GetBoxTipParent.Get(), count)) {
        if (const ItemService* items = ItemService::Instance())
            mark->SetSprite(GameUtils::LoadSprite(legendary ? items->LegendaryBoxSprite : items->BoxSprite, Name()));
    }
    if (AppState::Instance().IsLive()) ShowLevelUpLiveMode();
}

// While the page is already up in Live mode, a further box only waits in its queue; reopening
// would put the item on show back and serve again.
void UILevelUP::ShowLevelUpLiveMode() {
    if (!LiveModeShown) {
        // Set before opening, because with nothing to serve the page runs straight to its end
        // inside this call, and there the flag decides between closing quietly and going to the
        // shop.
        LiveModeShown = true;
        SetPageActive(true);
    }
}

// Lights mark number `count`, adding copies of the template until there are enough. With one mark
// and a count of 3, two are made and marks[2] is lit. Returns null for a count of zero or less, or
// when no copy can be made.
engine::ui::Image* UILevelUP::ShowMark(std::vector<engine::Ref<engine::ui::Image>>& marks, engine::SceneObject* parent,
                                       int count) {
    if (count <= 0) return nullptr;
    while (static_cast<int>(marks.size()) < count) {
        engine::SceneObject* copy = parent ? engine::Instantiate(TipTemplate, &parent->GetTransform()) : nullptr;
        engine::ui::Image* image = copy ? copy->GetComponent<engine::ui::Image>() : nullptr;
        if (image == nullptr) {
            engine::Log::Error("{}: no pending mark can be made from '{}'", Name(), TipTemplate);
            return nullptr;
        }
        marks.emplace_back(*image);
    }
    engine::ui::Image* mark = marks[static_cast<size_t>(count - 1)].Get();
    if (mark) mark->GetSceneObject().SetActive(true);
    return mark;
}

// Here `count` is what remains, used as an index: 2 left hides marks[2], the third. It is clamped
// to the list, so a negative count hides the first mark and one too large hides the last.
void UILevelUP::HideMark(std::vector<engine::Ref<engine::ui::Image>>& marks, int count) {
    if (marks.empty()) return;
    const size_t index = std::min(static_cast<size_t>(std::max(count, 0)), marks.size() - 1);
    if (engine::ui::Image* mark = marks[index].Get()) mark->GetSceneObject().SetActive(false);
}

// Marks under an inactive parent are not counted, even when they are active themselves.
int UILevelUP::ShownMarks(const std::vector<engine::Ref<engine::ui::Image>>& marks) {
    return static_cast<int>(std::count_if(marks.begin(), marks.end(), [](const engine::Ref<engine::ui::Image>& mark) {
        return mark.Get() != nullptr && mark.Get()->GetSceneObject().IsActiveInHierarchy();
    }));
}

// Alpha alone would leave an unseen canvas catching clicks meant for the other one, so input is
// switched along with it.
void UILevelUP::SetCanvasVisible(engine::ui::CanvasGroup* canvas, bool visible) {
    if (canvas == nullptr) return;
    canvas->SetAlpha(visible ? 1.0f : 0.0f);
    canvas->SetInteractable(visible);
    canvas->SetBlocksRaycasts(visible);
}

void UILevelUP::ShowAttributes(bool show) {
    if (UIPlayerAttributes* panel = PlayerInforPage.Get()) panel->ShowPage(show);
}

void UILevelUP::PlaceAttributesPanel(bool boxPart) {
    UIPlayerAttributes* panel = PlayerInforPage.Get();
    if (panel == nullptr) return;
    if (boxPart) {
        panel->Place({0.0f, 300.0f}, {0.5f, 0.5f}, {200.0f, 0.0f});
    } else {
        panel->Place({0.0f, 300.0f}, {1.0f, 0.5f}, {-5.0f, 0.0f});
    }
}
