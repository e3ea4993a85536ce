/*
 * Builds the ranking as one multi-line string and hands it to a single text. The first line is the
 * player's name, followed by a translated line for each unlocked character with its best
 * difficulty.
 */
#include "ui/menus/menu_rank_panel.h"

#include <string>

#include "combat/cards/character_card.h"
#include "combat/cards/difficulty_card.h"
#include "combat/text/game_ui_text.h"
#include "core/content/game_data.h"
#include "core/framework/prefs_store.h"
#include "engine/io/localizer.h"
#include "engine/ui/text.h"

namespace {

// The template always gets two arguments; for a one-value term the second is an empty string.
std::string Filled(const char* term, std::string first, std::string second = {}) {
    const std::string args[] = {std::move(first), std::move(second)};
    return GameUIText::Fill(engine::Localizer::Translate(term), args);
}

// A character's best difficulty is the index of the hardest difficulty card won with it; −1 before any win.
std::string BestDifficultyOf(const CharacterCard& character, const GameData& data) {
    const int best = character.Level();
    // The negative test must come first, since the cast would turn -1 into a huge index. With
    // three difficulties, 2 names the last, while 3 or an empty slot falls back to the "none"
    // text.
    if (best < 0 || static_cast<size_t>(best) >= data.AllDifficulty.size() || !data.AllDifficulty[best])
        return engine::Localizer::Translate("Txt_Menu_RankNone");
    return engine::Localizer::Translate(data.AllDifficulty[best]->ItemName);
}

}  // namespace

void MenuRankPanel::Refresh() {
    engine::ui::Text* content = Content.Get();
    if (!content) return;
    std::string lines = Filled("Txt_Menu_RankPlayer", PrefsStore::Instance().GetPlayerName());
    // Without game data the panel still shows the player's name.
    if (const GameData* data = GameData::Instance()) {
        for (const auto& character : data->AllCharacter) {
            if (!character || character->IsLock()) continue;
            lines += '\n';
            lines += Filled("Txt_Menu_RankLine", engine::Localizer::Translate(character->ItemName),
                            BestDifficultyOf(*character, *data));
        }
    }
    content->SetText(std::move(lines));
}
