#include "ui/pages/ui_level_up.h"

#include "combat/cards/level_up_card.h"
#include "combat/cards/prop_card.h"
#include "combat/items/item_service.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/framework/port.h"
#include "core/framework/scene_instance.h"
#include "core/run/main_service.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "ui/pages/ui_in_game_shop.h"

namespace {

engine::Ref<UILevelUP> s_instance;

}  // namespace

UILevelUP* UILevelUP::Instance() {
    return FindSceneInstance(s_instance);
}

void UILevelUP::Awake() {
    Port<LevelUpPagePort>::Attach(*this);
}

void UILevelUP::OnDestroy() {
    Port<LevelUpPagePort>::Detach(*this);
}

void UILevelUP::SetPageActive(bool show) {
    m_open = show;
    m_boxItem = nullptr;
    m_choosingLevelUp = false;
    if (show) {
        ShowNextLevelUpOrBox();
        return;
    }
    if (UIInGameShop* shop = UIInGameShop::Instance()) {
        shop->ShowShopPage();
    } else {
        engine::Log::Error("{}: no shop page; the next wave cannot start", Name());
    }
}

void UILevelUP::ShowNextLevelUpOrBox() {
    MainService* service = MainService::Instance();
    const ItemService* items = ItemService::Instance();
    if (service == nullptr || items == nullptr) {
        engine::Log::Error("{}: no run service or item service; the page closes", Name());
        SetPageActive(false);
        return;
    }
    if (service->ConsumablesToProcess.empty()) {
        ShowNextLevelUp();
        return;
    }
    const DropType kind = service->ConsumablesToProcess.front();
    service->ConsumablesToProcess.pop_front();
    m_boxItem = items->PickItemCard(PlayerRunData::CurrentWave, kind);
    // An empty pool gives no item: the box is spent and the page goes on.
    if (!m_boxItem) ShowNextLevelUpOrBox();
}

void UILevelUP::ShowNextLevelUp() {
    MainService* service = MainService::Instance();
    const ItemService* items = ItemService::Instance();
    m_boxItem = nullptr;
    m_choosingLevelUp = false;
    if (service != nullptr && items != nullptr && !service->UpgradesToProcess.empty()) {
        const int level = service->UpgradesToProcess.front();
        service->UpgradesToProcess.pop_front();
        PreviousChoices = items->PickLevelUpChoices(level, PreviousChoices);
        m_choosingLevelUp = true;
        return;
    }
    if (LiveModeShown) {
        // Opened during a Live wave: the wave goes on without a shop.
        LiveModeShown = false;
        m_open = false;
        return;
    }
    SetPageActive(false);
}

void UILevelUP::Update() {
    if (!m_open) {
        m_unchosenSeconds = 0.0f;
        return;
    }
    m_unchosenSeconds += engine::Time::deltaTime();
    if (m_unchosenSeconds < DEFAULT_CHOICE_SECONDS) return;
    m_unchosenSeconds = 0.0f;
    ChooseFirst();
}

void UILevelUP::ChooseFirst() {
    if (m_boxItem) {
        OnBoxItemTaken();
    } else if (m_choosingLevelUp) {
        OnLevelUpCardChosen(0);
    }
}

void UILevelUP::OnBoxItemTaken() {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!m_boxItem || local == nullptr) return;
    local->AddItem(m_boxItem);
    GameEvents::RaiseAttributesChanged();
    ShowNextLevelUpOrBox();
}

void UILevelUP::OnRecycleClicked() {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!m_boxItem || local == nullptr) return;
    local->AddMaterials(
        ItemService::GetRecycleValue(PlayerRunData::CurrentWave + 1, m_boxItem->CardPrice(), false, true));
    ShowNextLevelUpOrBox();
}

void UILevelUP::OnLevelUpCardChosen(int index) {
    PlayerRunData* local = PlayerRunData::GetLocal();
    if (!m_choosingLevelUp || index < 0 || index >= static_cast<int>(PreviousChoices.size()) || local == nullptr) {
        engine::Log::Warning("{}: no level-up choice {} on show", Name(), index);
        return;
    }
    const std::shared_ptr<LevelUpCard>& choice = PreviousChoices[static_cast<size_t>(index)];
    if (!choice) {
        engine::Log::Warning("{}: level-up choice {} is empty", Name(), index);
        return;
    }
    choice->ApplyCardEffects(*local);
    GameEvents::RaiseAttributesChanged();
    ShowNextLevelUp();
}

void UILevelUP::UpdateLevelUpTip(int count) {
    engine::Log::Debug("{}: {} level-ups waiting", Name(), count);
}

void UILevelUP::UpdateGetBoxTip(int count, bool legendary) {
    engine::Log::Debug("{}: {} boxes waiting, the last {}legendary", Name(), count, legendary ? "" : "not ");
    if (AppState::Instance().IsLive()) ShowLevelUpLiveMode();
}

void UILevelUP::ShowLevelUpLiveMode() {
    if (!LiveModeShown) {
        LiveModeShown = true;
        SetPageActive(true);
    }
}
