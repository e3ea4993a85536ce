#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "ui/menus/lobby_panel_port.h"

class CardBase;
class CharacterCard;
class DifficultyCard;
class MixModeTips;
class PlayerRunData;
class UICardBase;
class UIItemBase;
class WeaponCard;

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

/// The selection page of "SelectScene": the local player picks a character, a starting weapon and (Single mode)
/// a difficulty in three steps on one grid of tiles, then the run starts. Beside the steps: the endless and mix
/// toggles, the ticket dialog of a mix run and the unlocking of a locked character by rewarded ads. In
/// Cooperation and Live the staged lobby beside it (reached through `Port<LobbyPanelPort>`) marks the player
/// ready at the last step and finishes the selection through `AutoReady` and `AutoGameStart`.
class UIChoicePage final : public engine::Component, public LobbyHost {
public:
    /// The card every Live run adds after the character.
    static constexpr const char* RUN_SCENE = "GameLevel";
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr int ELITE_FIRST_WAVE = 10;
    static constexpr float HORDE_CHANCE = 0.4f;
    static constexpr int LIVE_MAX_HP_FACTOR = 10;

    /// The set-up of the page's first frame.
    void Start() override;

    /// Confirms a random pick at each step the player has not passed yet, up to the weapon; nothing once past it.
    void AutoReady() override;
    /// Takes the last difficulty of the content and starts the run.
    void AutoGameStart() override;

    /// Opens step `n`: 0 character, 1 starting weapon (passed over when none is allowed), 2 difficulty (Single)
    /// or the ready mark (Cooperation, Live).
    void ShowStep(int n);
    /// One step back, undoing what the step confirmed.
    void OnClickBack();
    void BackMenu();
    void OnClickCloseMixModeTips();
    /// Shows a random tile of the pickable ones; nothing when there is none.
    void GetRandomItem();
    void OnClickCharacterRewardAd();
    void OnEndlessToggleChanged(bool on);
    void OnMixToggleChanged(bool on);
    /// A tile clicked: its card goes to the current step's big view.
    void OnCardItemSelected(UIItemBase& tile);
    /// The big view's select button: confirms its card for the current step.
    void OnCardChosen(UICardBase& view);
    /// Applies the choices and the difficulty and loads the run; once only.
    void GameStart();
    /// The characters of the character grid, in content order.
    std::vector<std::shared_ptr<::CharacterCard>> GetAllCharacter() const;
    /// The chosen characters' starting weapons the run data allows, without duplicates.
    std::vector<std::shared_ptr<::WeaponCard>> GetStartingWeaponChoices() const;
    void ShowOpenMixModeTips();

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Button> BackBtn;
    engine::Ref<UICardBase> CharacterCard;
    engine::Ref<UICardBase> WeaponCard;
    engine::Ref<UICardBase> DifficultCard;
    engine::Ref<UICardBase> RecordCard;
    /// The random tile, built from `TileTemplate` like every other tile of the grid.
    engine::Ref<UIItemBase> ItemTemplate;
    /// The template path the grid's tiles are made from.
    std::string TileTemplate;
    engine::Ref<engine::SceneObject> ItemParent;
    engine::Ref<engine::ui::Button> CharacterRewardADBtn;
    engine::Ref<engine::ui::Text> LockProgressTxt;
    engine::Ref<engine::SceneObject> LoadPage;
    engine::Ref<engine::ui::Toggle> EndLessToggle;
    engine::Ref<engine::ui::Toggle> MixToggle;
    engine::Ref<engine::SceneObject> OpenMixTips;
    engine::Ref<engine::ui::Text> TxtOpenMixTips;
    engine::Ref<engine::SceneObject> MixTips;
    engine::Ref<::MixModeTips> MixModeTips;

    int Step = 0;
    engine::Ref<UICardBase> CurrentCardView;
    engine::Ref<UIItemBase> SelectedTile;
    std::vector<engine::Ref<UIItemBase>> Tiles;
    std::vector<engine::Ref<UIItemBase>> PickableTiles;
    std::shared_ptr<::CharacterCard> ChosenCharacter;
    std::shared_ptr<::WeaponCard> ChosenWeapon;
    std::shared_ptr<DifficultyCard> ChosenDifficulty;

private:
    void ResetToFirstStep();
    void ShowWeaponStep();
    void ShowDifficultyStep();
    void ShowCharacterStep();
    void ShowCardList(const std::vector<std::shared_ptr<CardBase>>& cards, UICardBase* view);
    /// What a tile's click runs: it shows its card on the step's view.
    std::function<void(UIItemBase&)> TileAction();
    void RefreshCharacterLock(const ::CharacterCard& character);
    void ChooseCharacter(PlayerRunData& local, const std::shared_ptr<::CharacterCard>& character);
    bool IsWeaponAllowed(const std::vector<std::shared_ptr<::WeaponCard>>& list, const ::WeaponCard& weapon) const;
    void OnCharacterAdRewarded(const std::shared_ptr<::CharacterCard>& character, const engine::Ref<UIItemBase>& tile);
    /// Undoes the character step: the selection cleared, the character open for another choice.
    void UndoCharacterStep();
    /// Draws a random pickable tile and shows it; null when there is none.
    UIItemBase* PickRandomTile();
    void ShowMixToggleWhereOffered();
    /// The local run data, made with the local entry when the page opens without the menu having made it.
    static PlayerRunData* Local();

    bool m_gameStarted = false;
};
