/*
 * Leads the local player through the choices before a run and writes them into PlayerRunData.
 * ShowStep fills one shared grid through ShowCardList; a tile click reaches OnCardItemSelected,
 * which puts the card on the step's view, and the view's confirmation reaches OnCardChosen, which
 * stores the choice and opens the next step. GameStart ends the path, called directly, by the mix
 * dialog or by AutoGameStart. Step, CurrentCardView and the static flag IsMixRun decide the
 * branches, and OnClickBack has to reverse what a confirmation stored before it reopens a step.
 */
#include "ui/menus/ui_choice_page.h"

#include <algorithm>
#include <array>
#include <ranges>

#include <fmt/format.h>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/cards/prop_card.h"
#include "combat/cards/weapon_card.h"
#include "combat/text/game_ui_text.h"
#include "core/content/game_data.h"
#include "core/framework/app_state.h"
#include "core/framework/client_static_config.h"
#include "core/framework/port.h"
#include "core/framework/save_manager.h"
#include "core/framework/scene_mgr.h"
#include "core/framework/services_port.h"
#include "core/run/analytics_labels.h"
#include "core/run/game_manager.h"
#include "core/run/player_entry.h"
#include "core/run/player_manager.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/io/localizer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/cards/ui_card_base.h"
#include "ui/cards/ui_item_base.h"
#include "ui/menus/mix_mode_tips.h"

namespace {

// A part that is unset or gone is skipped, so callers need no null check of their own. This
// general form switches the object that carries the component; a scene object has its own overload
// because it is switched directly.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* object = part.Get()) object->GetSceneObject().SetActive(shown);
}

// A card view keeps its own shown flag.
void SetShown(const engine::Ref<UICardBase>& view, bool shown) {
    if (UICardBase* card = view.Get()) card->SetActive(shown);
}

void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (engine::SceneObject* object = part.Get()) object->SetActive(shown);
}

// A vector of pointers to a derived card does not convert to a vector of base pointers, so the
// pointers are copied one by one. The cards themselves stay shared.
template <class Card>
std::vector<std::shared_ptr<CardBase>> AsCards(const std::vector<std::shared_ptr<Card>>& cards) {
    return {cards.begin(), cards.end()};
}

bool IsSingle() {
    return AppState::Instance().Mode == PlayMode::Single;
}

}  // namespace

// Unlike PlayerRunData::GetLocal this can create the player, which is why the const queries
// further down use GetLocal. Callers must handle null, the result when there is no PlayerManager
// either.
PlayerRunData* UIChoicePage::Local() {
    if (PlayerRunData* local = PlayerRunData::GetLocal()) return local;
    PlayerManager* manager = PlayerManager::ins.Get();
    if (manager == nullptr) return nullptr;
    engine::Log::Info("UIChoicePage: opened without the menu; the local player is made here");
    return manager->InitMyPlayer().RunData.get();
}

void UIChoicePage::Start() {
    PlayerRunData* local = Local();
    if (local == nullptr) {
        engine::Log::Error("{}: no participant list to choose for; the page stays empty", Name());
        return;
    }
    local->ResetForRun(false);
    Tiles.clear();
    engine::Ref<UIChoicePage> self = *this;
    if (UIItemBase* random = ItemTemplate.Get())
        random->AddClickListener([self] {
            if (UIChoicePage* page = self.Get()) page->GetRandomItem();
        });
    if (engine::ui::Button* back = BackBtn.Get()) back->onClick.Add(*this, &UIChoicePage::OnClickBack);
    if (engine::ui::Button* ad = CharacterRewardADBtn.Get())
        ad->onClick.Add(*this, &UIChoicePage::OnClickCharacterRewardAd);
    ResetToFirstStep();

    LobbyPanelPort& lobby = Port<LobbyPanelPort>::Get();
    lobby.Show(!IsSingle());
    lobby.Init(*this);

    SetShown(EndLessToggle, false);
    if (engine::ui::Toggle* endless = EndLessToggle.Get())
        endless->onValueChanged.Add(*this, &UIChoicePage::OnEndlessToggleChanged);
    // The flag is static and outlives the page. The weapon step does not show its toggle in Live,
    // so a value left from an earlier run could not be switched off there.
    if (AppState::Instance().IsLive()) PlayerRunData::IsEndless = false;

    if (engine::ui::Toggle* mix = MixToggle.Get()) mix->onValueChanged.Add(*this, &UIChoicePage::OnMixToggleChanged);
    ShowMixToggleWhereOffered();
    SetShown(MixTips, false);
    SetShown(OpenMixTips, false);
    if (::MixModeTips* dialog = MixModeTips.Get()) dialog->Hide();
    // IsMixRun is static as well. Outside Single the toggle is not offered, so the flag is forced
    // off; in Single the last value is kept and the hint and toggle are set to match it.
    if (!IsSingle()) {
        PlayerRunData::IsMixRun = false;
    } else {
        SetShown(MixTips, PlayerRunData::IsMixRun);
    }
    if (engine::ui::Toggle* mix = MixToggle.Get()) mix->SetIsOn(PlayerRunData::IsMixRun);
}

void UIChoicePage::ResetToFirstStep() {
    Step = 0;
    SetShown(BackBtn, false);
    ShowStep(0);
}

void UIChoicePage::ShowMixToggleWhereOffered() {
    SetShown(MixToggle, IsSingle() && ClientStaticConfig::Instance().OpenMixMode);
}

void UIChoicePage::ShowStep(int n) {
    // Step is stored before the step opens: ShowWeaponStep may call ShowStep(2) from inside, and
    // that later value has to stand. A number outside 0 to 2 changes Step and nothing on screen.
    Step = n;
    switch (n) {
        case 0:
            ShowCharacterStep();
            break;
        case 1:
            ShowWeaponStep();
            break;
        case 2:
            ShowDifficultyStep();
            break;
        default:
            break;
    }
}

void UIChoicePage::ShowCharacterStep() {
    if (engine::ui::Text* title = Title.Get()) title->SetText(GameUIText::GetCharacterSelectionText());
    SetShown(RecordCard, ChosenCharacter != nullptr);
    SetShown(BackBtn, false);
    SetShown(EndLessToggle, false);
    // Back from a difficulty step that passed over the weapons comes here straight, past the step showing it.
    SetShown(ItemTemplate, true);
    ShowCardList(AsCards(GetAllCharacter()), CharacterCard.Get());
}

void UIChoicePage::ShowWeaponStep() {
    SetShown(RecordCard, false);
    // The character is fixed from here on, so the switch between a normal and a mix run goes away
    // together with its hint.
    SetShown(MixToggle, false);
    SetShown(MixTips, false);
    const std::vector<std::shared_ptr<::WeaponCard>> weapons = GetStartingWeaponChoices();
    // Nothing else of this step has been shown yet and ChosenWeapon stays null, which is how
    // OnClickBack later recognises that the weapons were passed over.
    if (weapons.empty()) {
        ShowStep(2);
        return;
    }
    SetShown(ItemTemplate, true);
    if (engine::ui::Text* title = Title.Get()) title->SetText(GameUIText::GetWeaponSelectionText());
    SetShown(BackBtn, true);
    if (!AppState::Instance().IsLive()) {
        SetShown(EndLessToggle, true);
        if (engine::ui::Toggle* endless = EndLessToggle.Get()) endless->SetIsOn(PlayerRunData::IsEndless);
    }
    ShowCardList(AsCards(weapons), WeaponCard.Get());
}

void UIChoicePage::ShowDifficultyStep() {
    // Outside Single no difficulty is picked on this page. The grid is hidden and the lobby is
    // told that this player is ready; the difficulty is filled in later by AutoGameStart.
    if (!IsSingle()) {
        SetShown(ItemParent, false);
        SetShown(BackBtn, false);
        Port<LobbyPanelPort>::Get().SetPlayerReady();
        return;
    }
    SetShown(ItemTemplate, false);
    // Shown even when the weapon step was passed over: the player may still go back to the characters.
    SetShown(BackBtn, true);
    if (engine::ui::Text* title = Title.Get()) title->SetText(GameUIText::GetDifficultySelectionText());
    const GameData* data = GameData::Instance();
    // Without content an empty list is passed on purpose: it hides the tiles of the previous step
    // and still makes the difficulty view the current one.
    ShowCardList(data ? AsCards(data->AllDifficulty) : std::vector<std::shared_ptr<CardBase>>{}, DifficultCard.Get());
}

// Tiles is a pool that grows and is reused by all steps. If the first step shows 8 cards and the
// next one 3, tiles 0 to 2 get new cards and 3 to 7 are hidden; a later list of 10 makes two more.
// A tile therefore does not belong to one card, and code that keeps a tile must compare its
// propertyBase before using it.
void UIChoicePage::ShowCardList(const std::vector<std::shared_ptr<CardBase>>& cards, UICardBase* view) {
    PickableTiles.clear();
    CurrentCardView = view;
    engine::SceneObject* parent = ItemParent.Get();
    const UIItemBase::ItemAction onSelected = TileAction();
    size_t used = 0;
    for (const std::shared_ptr<CardBase>& card : cards) {
        if (!card) continue;
        if (used == Tiles.size()) {
            engine::SceneObject* made =
                parent != nullptr ? engine::Instantiate(TileTemplate, &parent->GetTransform()) : nullptr;
            UIItemBase* tile = made != nullptr ? made->GetComponent<UIItemBase>() : nullptr;
            if (tile == nullptr) {
                engine::Log::Error("{}: no tile from template '{}' for card {}", Name(), TileTemplate,
                                   card->CardNumber);
                // Every further card would need a tile from the same template, so filling stops
                // here and the tiles already filled stay in use.
                break;
            }
            made->SetName(fmt::format("ChoiceTile{}", Tiles.size()));
            Tiles.emplace_back(*tile);
        }
        UIItemBase* tile = Tiles[used].Get();
        ++used;
        if (tile == nullptr) continue;
        // Locked cards are shown but kept out of the random draw, so neither the random tile nor
        // AutoReady can land on one.
        if (!card->IsLock()) PickableTiles.emplace_back(*tile);
        tile->ItemInit(card, onSelected);
    }
    for (size_t i = used; i < Tiles.size(); ++i) {
        if (UIItemBase* tile = Tiles[i].Get()) tile->GetSceneObject().SetActive(false);
    }
}

UIItemBase::ItemAction UIChoicePage::TileAction() {
    engine::Ref<UIChoicePage> self = *this;
    return [self](UIItemBase& tile) {
        if (UIChoicePage* page = self.Get()) page->OnCardItemSelected(tile);
    };
}

// Puts a card on display and writes nothing to PlayerRunData; that waits for the view's callback
// into OnCardChosen. SelectedTile is stored first because the ad button later reads it to learn
// which character was meant.
void UIChoicePage::OnCardItemSelected(UIItemBase& tile) {
    SelectedTile = tile;
    UICardBase* view = CurrentCardView.Get();
    const std::shared_ptr<CardBase> card = tile.propertyBase;
    if (view == nullptr || !card) return;
    engine::Ref<UIChoicePage> self = *this;
    view->InitCardInfor(card, [self](UICardBase& chosen) {
        if (UIChoicePage* page = self.Get()) page->OnCardChosen(chosen);
    });
    auto character = std::dynamic_pointer_cast<::CharacterCard>(card);
    if (view == CharacterCard.Get() && character) {
        RefreshCharacterLock(*character);
        const int level = character->Level();
        // A negative level means that no record exists: -1 shows the none-yet text, while 3 shows
        // the danger text for 3.
        const std::string text = level < 0 ? GameUIText::GetNoneYetText() : GameUIText::GetDangerText(level);
        if (UICardBase* record = RecordCard.Get())
            record->InitRecordCardInfor(text, level, character->EndLessLevel(), character->EndLessDiff());
    }
    if (view == DifficultCard.Get()) {
        if (engine::ui::Text* name = view->ItemName.Get()) name->SetText(GameUIText::GetDangerText(card->Level()));
    }
    // In Cooperation the lobby follows the character on display, before it is confirmed.
    if (AppState::Instance().Mode == PlayMode::Cooperation && character) {
        PlayerManager* manager = PlayerManager::ins.Get();
        if (PlayerEntry* mine = manager ? manager->GetMyPlayer() : nullptr) {
            mine->Character = character;
            Port<LobbyPanelPort>::Get().InitPlayer(0, *mine);
        }
    }
}

void UIChoicePage::RefreshCharacterLock(const ::CharacterCard& character) {
    const bool locked = character.IsLock();
    // The ad button and the view's tip take turns: locked shows the button, unlocked the tip. With
    // 1 ad watched of 3 the progress reads 1/3.
    SetShown(CharacterRewardADBtn, locked);
    if (UICardBase* view = CharacterCard.Get()) SetShown(view->CardTip, !locked);
    if (!locked) return;
    if (engine::ui::Text* progress = LockProgressTxt.Get()) {
        progress->SetText(
            fmt::format("{}/{}", character.GetAdViewCount(), ClientStaticConfig::Instance().CharacterADNumber));
    }
}

void UIChoicePage::OnCardChosen(UICardBase& view) {
    PlayerRunData* local = Local();
    if (local == nullptr || !view.Card()) return;
    switch (Step) {
        case 2:
            // The difficulty is applied once, when the run starts: choosing again after Back stacked two.
            ChosenDifficulty = std::dynamic_pointer_cast<DifficultyCard>(view.Card());
            // A mix run costs a ticket, so the dialog comes between and calls GameStart itself
            // once one is spent. Closing it leaves Step at 2, and the same or another difficulty
            // can be confirmed again.
            if (PlayerRunData::IsMixRun) {
                if (::MixModeTips* dialog = MixModeTips.Get()) dialog->Show(*this);
            } else {
                GameStart();
            }
            break;
        case 1:
            ChosenWeapon = std::dynamic_pointer_cast<::WeaponCard>(view.Card());
            if (!ChosenWeapon) return;
            // OnClickBack hands this same pointer to RemoveWeapon, so ChosenWeapon must keep
            // pointing at the weapon that was added.
            local->AddWeapon(ChosenWeapon, true);
            view.OnFirstChoice(true);
            ShowStep(2);
            break;
        case 0:
            if (auto character = std::dynamic_pointer_cast<::CharacterCard>(view.Card()))
                ChooseCharacter(*local, character);
            break;
        default:
            break;
    }
}

void UIChoicePage::ChooseCharacter(PlayerRunData& local, const std::shared_ptr<::CharacterCard>& character) {
    ChosenCharacter = character;
    // Switching mix mode off between the two characters gave a mix run for free.
    SetShown(MixToggle, false);
    GameData* data = GameData::Instance();
    // A mix run passes through here twice, and a character already set in the run data marks the
    // second pass. The first pick goes to SetCharacter and reopens step 0; the second goes to
    // SetMixCharacter and moves on to the weapons.
    if (PlayerRunData::IsMixRun && local.Character) {
        local.SetMixCharacter(character);
    } else {
        if (PlayerRunData::IsMixRun) local.AddItem(data ? data->FindCard(PropCard::MIX_BONUS_CARD) : nullptr);
        local.SetCharacter(character);
        if (PlayerRunData::IsMixRun) {
            // Step stays 0, but the grid is rebuilt without the first character and those it bars.
            // ShowStep shows the record because ChosenCharacter is set, so the record and the big
            // view are hidden after it, not before.
            ShowStep(0);
            SetShown(RecordCard, false);
            SetShown(CharacterCard, false);
            return;
        }
    }
    if (AppState::Instance().IsLive() && !PlayerRunData::IsMixRun) {
        // This follows SetCharacter, so the factor applies to the stat as it stands with the
        // character in place: 15 becomes 150.
        local.SetInt("stat_max_hp", local.GetInt("stat_max_hp") * LIVE_MAX_HP_FACTOR);
        local.AddItem(data ? data->FindCard(PropCard::LIVE_CARD) : nullptr);
    }
    UICardBase* view = CharacterCard.Get();
    if (view) view->OnFirstChoice(true);
    // After the second pick the view shows the bonus card in place of the character. Its callback
    // is empty because there is nothing to confirm on it.
    if (PlayerRunData::IsMixRun && view && data) view->InitCardInfor(data->FindCard(PropCard::MIX_BONUS_CARD), {});
    ShowStep(Step + 1);
}

std::vector<std::shared_ptr<::CharacterCard>> UIChoicePage::GetAllCharacter() const {
    const GameData* data = GameData::Instance();
    if (data == nullptr) return {};
    // A copy, since the filters below erase from it and the content list must stay whole.
    std::vector<std::shared_ptr<::CharacterCard>> characters = data->AllCharacter;
    std::erase(characters, nullptr);
    // Live offers only characters whose card number has an entry in AIWeapon.
    if (AppState::Instance().IsLive()) {
        std::erase_if(characters, [data](const std::shared_ptr<::CharacterCard>& character) {
            return std::ranges::none_of(data->AIWeapon, [&](const GameData::AIWeaponConfig& config) {
                return config.CardNumber == character->CardNumber;
            });
        });
    }
    const PlayerRunData* local = PlayerRunData::GetLocal();
    // The rest applies to the second pick of a mix run only; otherwise the list is complete here.
    if (!PlayerRunData::IsMixRun || local == nullptr || !local->Character) return characters;
    const std::shared_ptr<::CharacterCard> first = local->Character;
    std::erase(characters, first);
    // With a limit of 4 and 7, the characters numbered 4 and 7 leave the list along with the first
    // pick. A number that matches no character is passed over. The search runs over the content
    // list, which may hold null entries, hence the check in the projection.
    for (int number : first->MixLimit) {
        auto barred = std::ranges::find(data->AllCharacter, number, [](const std::shared_ptr<::CharacterCard>& card) {
            return card ? card->CardNumber : -1;
        });
        if (barred != data->AllCharacter.end()) std::erase(characters, *barred);
    }
    return characters;
}

std::vector<std::shared_ptr<::WeaponCard>> UIChoicePage::GetStartingWeaponChoices() const {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr || !local->Character) return {};
    std::vector<std::shared_ptr<::WeaponCard>> list;
    // Each weapon is tested against the list built so far, so one that both characters bring is
    // offered once, at the place the first character gave it.
    const auto addAllowed = [&](const ::CharacterCard& character) {
        for (const std::shared_ptr<::WeaponCard>& weapon : character.FirstWeapons) {
            if (weapon && IsWeaponAllowed(list, *weapon)) list.push_back(weapon);
        }
    };
    addAllowed(*local->Character);
    const bool mixed = PlayerRunData::IsMixRun && local->MixCharacter;
    if (mixed) addAllowed(*local->MixCharacter);
    // One character without starting weapons empties the choice for both: with 3 weapons from the
    // first and none from the second the result is empty, and ShowWeaponStep goes on to the
    // difficulty.
    if (local->Character->FirstWeapons.empty() || (mixed && local->MixCharacter->FirstWeapons.empty())) return {};
    if (const GameData* data = GameData::Instance(); data && AppState::Instance().IsLive()) {
        std::erase_if(list, [data](const std::shared_ptr<::WeaponCard>& weapon) {
            return !data->IsAllowedInLiveMode(0, weapon->CardNumber);
        });
    }
    return list;
}

bool UIChoicePage::IsWeaponAllowed(const std::vector<std::shared_ptr<::WeaponCard>>& list,
                                   const ::WeaponCard& weapon) const {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (local == nullptr) return false;
    if (std::ranges::any_of(list, [&](const auto& held) { return held->CardNumber == weapon.CardNumber; }))
        return false;
    // The two bans cover shooting on one side and thrusting or sweeping on the other. A weapon
    // with another attack type is held back by neither and meets only the tier test.
    const bool ranged = weapon.AttackType == AttackType::SHOOT;
    if (ranged && local->GetInt("no_ranged_weapons") > 0) return false;
    const bool melee = weapon.AttackType == AttackType::THRUST || weapon.AttackType == AttackType::SWEEP;
    if (melee && local->GetInt("no_melee_weapons") > 0) return false;
    // Both ends of the tier range are allowed: a minimum of 1 and a maximum of 3 let levels 1, 2
    // and 3 through.
    if (weapon.Level() < local->GetInt("min_weapon_tier")) return false;
    return weapon.Level() <= local->GetInt("max_weapon_tier");
}

// The run data is undone before the earlier step opens, because the grids are built from it: in a
// mix run a character still set there would be missing from the character list. From step 2 the
// way leads to 1 when a weapon was chosen and to 0 when that step was passed over.
void UIChoicePage::OnClickBack() {
    PlayerRunData* local = Local();
    if (local == nullptr || (Step != 1 && Step != 2)) return;
    int previous = Step - 1;
    if (Step == 2) {
        SetShown(DifficultCard, false);
        if (ChosenWeapon) {
            local->RemoveWeapon(ChosenWeapon);
            if (UICardBase* weapons = WeaponCard.Get()) weapons->OnFirstChoice(false);
        } else {
            // The weapon step was passed over: one step back is the character step.
            UndoCharacterStep();
            previous = 0;
        }
    } else {
        SetShown(WeaponCard, false);
        UndoCharacterStep();
    }
    ShowStep(previous);
    // Cleared after the step opens, so the record of the character still on display stays beside it.
    ChosenWeapon.reset();
    if (previous == 0) ChosenCharacter.reset();
}

void UIChoicePage::UndoCharacterStep() {
    if (PlayerRunData* local = Local()) local->ClearSelection();
    if (UICardBase* characters = CharacterCard.Get()) characters->OnFirstChoice(false);
    // ChooseCharacter hid the toggle; with the selection cleared, the kind of run is open to
    // choice again.
    ShowMixToggleWhereOffered();
}

UIItemBase* UIChoicePage::PickRandomTile() {
    // Tiles that are gone are dropped before the draw, so the one drawn can be used without a null
    // check.
    std::erase_if(PickableTiles, [](const engine::Ref<UIItemBase>& tile) { return tile.Get() == nullptr; });
    if (PickableTiles.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(PickableTiles.size()));
    UIItemBase* tile = PickableTiles[static_cast<size_t>(index)].Get();
    OnCardItemSelected(*tile);
    return tile;
}

void UIChoicePage::GetRandomItem() {
    PickRandomTile();
}

void UIChoicePage::AutoReady() {
    // Each pass confirms the step on screen and opens a later one (a mix run's first character opens the second),
    // so the loop ends; a step with nothing pickable is left for the player rather than confirmed empty.
    while (Step == 0 || Step == 1) {
        UICardBase* view = CurrentCardView.Get();
        if (view == nullptr || PickRandomTile() == nullptr) return;
        // The draw has just put its card on this view, and OnCardChosen reads it back from there.
        // Confirming the weapon opens step 2, which outside Single marks the player ready.
        OnCardChosen(*view);
    }
}

void UIChoicePage::AutoGameStart() {
    const GameData* data = GameData::Instance();
    // The last entry is taken. With no difficulties in the content an earlier choice, or none,
    // stays as it is.
    if (data != nullptr && !data->AllDifficulty.empty()) ChosenDifficulty = data->AllDifficulty.back();
    SetShown(LoadPage, true);
    GameStart();
}

void UIChoicePage::GameStart() {
    if (m_gameStarted) return;
    PlayerRunData* local = Local();
    if (local == nullptr) return;
    // Set only once the run data is found, so a call that failed above can be repeated. It is not
    // cleared again: a page starts one run, however often the button, the dialog or the lobby
    // asks.
    m_gameStarted = true;
    if (const GameData* data = GameData::Instance()) {
        for (const std::shared_ptr<::CharacterCard>& character : std::views::reverse(data->AllCharacter)) {
            if (character) character->ReleaseCachedAssets();
        }
    }
    // The original asked its runtime for a full memory collection here; freed memory is returned at once in C++.
    SetShown(LoadPage, true);
    if (!ChosenDifficulty) engine::Log::Warning("{}: the run starts without a difficulty card", Name());
    local->SetDifficultyCard(ChosenDifficulty);
    local->AddStartingItems();
    SetShown(BackBtn, false);
    // Without a card the difficulty counts as level 0.
    GameManager::GameDifficulty = ChosenDifficulty ? ChosenDifficulty->Level() : 0;
    // The choices, starting items and elite schedule are all in the run data before the scene
    // change is requested.
    local->BuildEliteSchedule(ELITE_FIRST_WAVE, HORDE_CHANCE);
    SceneMgr::Load(RUN_SCENE);
    Port<ServicesPort>::Get().SendEvent("EnterGame", AnalyticsLabels::Mode());
}

void UIChoicePage::BackMenu() {
    SceneMgr::Load(MENU_SCENE);
}

void UIChoicePage::OnClickCharacterRewardAd() {
    UIItemBase* tile = SelectedTile.Get();
    auto character = tile ? std::dynamic_pointer_cast<::CharacterCard>(tile->propertyBase) : nullptr;
    // Counts presses of the button, so it is sent even when no character is selected and no ad
    // follows.
    Port<ServicesPort>::Get().SendEvent("RewardAD_Buy_Character", "");
    if (!character) return;
    // The player may move to another tile while the ad plays: the reward goes to the one pressed for.
    engine::Ref<UIChoicePage> self = *this;
    engine::Ref<UIItemBase> pressed = *tile;
    Port<ServicesPort>::Get().ShowAD(ServicesPort::REWARDED_VIDEO, [self, character, pressed] {
        if (UIChoicePage* page = self.Get()) page->OnCharacterAdRewarded(character, pressed);
    });
}

void UIChoicePage::OnCharacterAdRewarded(const std::shared_ptr<::CharacterCard>& character,
                                         const engine::Ref<UIItemBase>& tile) {
    // IsLock is asked only after the count is raised, so a lock that depends on the count opens
    // with the ad that completes it.
    character->SetAdViewCount(character->GetAdViewCount() + 1);
    UICardBase* view = CharacterCard.Get();
    // The player may have moved on while the ad ran. Without this test the progress and ad button
    // of this character would be drawn beside another card.
    const bool onDisplay = view != nullptr && view->IsActive() && view->Card() == character;
    if (!character->IsLock()) {
        UIItemBase* shown = tile.Get();
        // Tiles are reused between steps, so the pressed one may carry a weapon or another
        // character by now. It is then left alone; the ad itself is already counted.
        if (shown != nullptr && shown->propertyBase == character) {
            // A grid rebuilt in the meantime may have listed the tile already. A second entry
            // would double its chance in the draw: beside 4 others, 2 in 6 rather than 1 in 5.
            if (std::ranges::find(PickableTiles, engine::Ref<UIItemBase>(*shown)) == PickableTiles.end())
                PickableTiles.emplace_back(*shown);
            shown->ItemInit(character, TileAction());
        }
        if (onDisplay) {
            if (engine::ui::Button* select = view->SelectBtn.Get()) select->SetInteractable(true);
        }
    }
    if (onDisplay) RefreshCharacterLock(*character);
}

void UIChoicePage::OnEndlessToggleChanged(bool on) {
    PlayerRunData::IsEndless = on;
}

void UIChoicePage::OnMixToggleChanged(bool on) {
    const int needed = ClientStaticConfig::Instance().OpenMixModeDiff;
    // A negative setting switches the requirement off. With 3, turning the toggle on needs a
    // passed check for level 3; turning it off is not tested. Should SetIsOn report the change,
    // the nested call arrives with on false, skips this branch and clears IsMixRun, so it cannot
    // loop.
    if (on && needed >= 0 && !SaveManager::CheckPassLevelState(needed)) {
        if (engine::ui::Toggle* mix = MixToggle.Get()) mix->SetIsOn(false);
        ShowOpenMixModeTips();
        return;
    }
    PlayerRunData::IsMixRun = on;
    SetShown(MixTips, on);
}

void UIChoicePage::ShowOpenMixModeTips() {
    SetShown(OpenMixTips, true);
    if (engine::ui::Text* text = TxtOpenMixTips.Get()) {
        // Fill takes a list of values, here a single one: the danger text of the same level that
        // OnMixToggleChanged tests, so the hint names the actual requirement.
        const std::array<std::string, 1> danger{
            GameUIText::GetDangerText(ClientStaticConfig::Instance().OpenMixModeDiff)};
        text->SetText(GameUIText::Fill(engine::Localizer::Translate("Txt_GameUI_OpenMix"), danger));
    }
}

void UIChoicePage::OnClickCloseMixModeTips() {
    SetShown(OpenMixTips, false);
}
