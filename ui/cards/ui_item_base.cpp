/*
 * Fills a tile with a card and drives the shared pop-up that previews it. ItemInit stores the card
 * and its colour; a press then loads that card into the pop-up, sets MenuHeld and starts a routine
 * that places the pop-up before revealing it. Leaving the tile hides it again unless the tip page
 * is open, and a click runs the stored actions before opening that page. ItemMenu and CardTipPage
 * may each be unset, which drops just their part.
 */
#include "ui/cards/ui_item_base.h"

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/weapon_card.h"
#include "core/audio/ui_sfx.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "engine/core/scene_object.h"
#include "engine/render/colors.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "ui/cards/ui_card_tip.h"
#include "ui/cards/ui_synergy.h"
#include "ui/cards/ui_weapon_card.h"

namespace {

// A locked card shows on the colour of this tier, whatever its own.
constexpr int LOCKED_TIER = 1;

// The screen point (pixels from the lower-left) of the rectangle's pivot.
engine::Vector2 ScreenPivot(const engine::ui::RectTransform& rect) {
    const engine::Rect screen = rect.ScreenRect();
    const engine::Vector2 size = screen.Size();
    return {screen.min.x + size.x * rect.Pivot().x, screen.min.y + size.y * rect.Pivot().y};
}

}  // namespace

// Measured once here and reused by each placement, so ItemMenu has to be set before Start runs.
void UIItemBase::Start() {
    if (UIWeaponCard* menu = ItemMenu.Get())
        m_popupSize = engine::ui::RectTransform::Of(menu->GetSceneObject()).LocalRect().Size();
}

void UIItemBase::ItemInit(std::shared_ptr<CardBase> card, ItemAction action) {
    GetSceneObject().SetActive(true);
    // A null card leaves the tile visible with its earlier card, action and colour.
    if (!card) return;
    const GameData* data = GameData::Instance();
    engine::Color color = engine::Colors::WHITE;
    if (card->IsLock()) {
        if (data) color = data->GetLevelColor(LOCKED_TIER);
        if (engine::ui::Image* icon = Icon.Get()) icon->SetSprite(LockSprite);
    } else {
        const bool ownTier = dynamic_cast<DifficultyCard*>(card.get()) || dynamic_cast<CharacterCard*>(card.get());
        // Difficulty and character cards are coloured one tier above their level, so level 0 takes
        // the colour of tier 1.
        if (data) color = data->GetLevelColor(ownTier ? card->Level() + 1 : card->Level());
        if (engine::ui::Image* icon = Icon.Get()) icon->SetSprite(card->Icon());
    }
    propertyBase = std::move(card);
    m_itemAction = std::move(action);
    ColorBlock colors = Colors();
    colors.normal = color;
    SetColors(colors);
}

void UIItemBase::AddClickListener(std::function<void()> action) {
    m_clickAction = std::move(action);
}

void UIItemBase::OnPointerClick(engine::ui::PointerEventData&) {
    if (!IsInteractable()) return;
    if (m_itemAction) m_itemAction(*this);
    if (m_clickAction) m_clickAction();
    if (UISFX* sfx = UISFX::Instance()) sfx->PlayrAudio(UISoundKind::Click);
    if (UICardTip* tip = CardTipPage.Get()) tip->ShowTipPage();
}

void UIItemBase::OnPointerDown(engine::ui::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    UIWeaponCard* menu = ItemMenu.Get();
    if (!menu) return;
    PreparePopup(*menu);
    MenuHeld = true;
    StartRoutine("ItemMenuPlacementRoutine", ItemMenuPlacementRoutine());
}

void UIItemBase::PreparePopup(UIWeaponCard& menu) {
    // The recycle text and SynthJudge read the pop-up's current card, so the card is loaded first.
    menu.InitCardInfor(propertyBase, {});
    if (CardTipPage && std::dynamic_pointer_cast<WeaponCard>(propertyBase)) {
        if (engine::ui::Button* tip = menu.CardTip.Get()) tip->GetSceneObject().SetActive(true);
        menu.SetRecycleText();
        menu.SynthJudge();
        return;
    }
    // The pop-up may still carry the buttons and rows of a weapon opened earlier, so each is
    // switched off here.
    if (engine::ui::Button* synth = menu.SynthBtn.Get()) synth->GetSceneObject().SetActive(false);
    if (engine::ui::Button* tip = menu.CardTip.Get()) tip->GetSceneObject().SetActive(false);
    for (const engine::Ref<UISynergy>& row : menu.UISynergies) {
        if (UISynergy* synergy = row.Get()) synergy->GetSceneObject().SetActive(false);
    }
}

void UIItemBase::OnPointerExit(engine::ui::PointerEventData& data) {
    Selectable::OnPointerExit(data);
    UIWeaponCard* menu = ItemMenu.Get();
    if (!menu) return;
    const UICardTip* tip = CardTipPage.Get();
    // An open tip page keeps the pop-up up; CloseTipPage hides it then.
    if (tip && tip->IsShow()) return;
    MenuHeld = false;
    menu->SetCanvasState(false);
}

bool UIItemBase::IsMenuWanted() const {
    const UICardTip* tip = CardTipPage.Get();
    return MenuHeld || (tip && tip->IsShow());
}

engine::Vector2 UIItemBase::PopupPosition(engine::Vector2 tile, engine::Vector2 screen, engine::Vector2 halfPopup,
                                          bool portrait) {
    const engine::Vector2 reference =
        portrait ? engine::Vector2{REFERENCE_SCREEN.y, REFERENCE_SCREEN.x} : REFERENCE_SCREEN;
    const float ax = screen.x / reference.x;
    const float ay = screen.y / reference.y;
    // Offsets are scaled from the reference screen. With a 300 by 400 pop-up on 1136 by 640 they
    // are 120 and 230, so a tile at (200, 500) puts the pivot at (320, 270): to the right, and
    // down because 500 lies above the middle.
    float dx = ax * (halfPopup.x - POPUP_GAP);
    float dy = ay * (halfPopup.y + POPUP_GAP);
    // The pop-up opens toward the screen's centre.
    if (tile.x > screen.x * 0.5f) dx = -dx;
    if (tile.y > screen.y * 0.5f) dy = -dy;
    return {tile.x + dx, tile.y + dy};
}

engine::Routine UIItemBase::ItemMenuPlacementRoutine() {
    co_await engine::WaitForEndOfFrame{};
    if (!IsMenuWanted()) co_return;
    if (UIWeaponCard* menu = ItemMenu.Get()) {
        const engine::PixelSize size = engine::ui::UISystem::ScreenSize();
        const engine::Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
        const engine::Vector2 tile = ScreenPivot(engine::ui::RectTransform::Of(GetSceneObject()));
        const engine::Vector2 target = PopupPosition(tile, screen, m_popupSize * 0.5f, AppState::Instance().IsPortrait);
        engine::ui::RectTransform& popup = engine::ui::RectTransform::Of(menu->GetSceneObject());
        const engine::ui::Canvas* canvas = popup.RootCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        // The target is in pixels while anchored positions are in canvas units, so the difference
        // is divided by the canvas scale: 60 pixels at scale 2 move it 30 units.
        popup.SetAnchoredPosition(popup.AnchoredPosition() + (target - ScreenPivot(popup)) / scale);
    }
    co_await engine::WaitForEndOfFrame{};
    // Asked again after the second wait, so a pop-up released meanwhile stays hidden.
    if (UIWeaponCard* menu = ItemMenu.Get()) menu->SetCanvasState(IsMenuWanted());
}
