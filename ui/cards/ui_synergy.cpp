/*
 * Writes one set-bonus row: the weapon class's name and a line per bonus of its set. InitSynergy
 * looks up the set by class and has BonusLine format each bonus; the one matching the weapon count
 * keeps its colours and the others, lower ones included, are greyed.
 */
#include "ui/cards/ui_synergy.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/effects/effect.h"
#include "combat/items/item_service.h"
#include "combat/text/game_ui_text.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

namespace {

// Sets give bonuses for two to six weapons; with more, the last bonus is the one reached.
constexpr int MOST_COUNTED = 6;
constexpr std::string_view GREY_OPEN = "<color=grey>";
constexpr std::string_view COLOR_CLOSE = "</color>";

// `from` must not be empty, or the search would match forever. It resumes behind the inserted
// text, so a replacement is not scanned again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string BonusLine(const SetEffects& bonus, size_t index, bool reached, PlayerRunData& local) {
    // The first bonus needs two weapons, so index 0 is labelled (2).
    std::string line = fmt::format("({}) ", index + 2);
    std::vector<std::string> texts;
    for (const auto& effect : bonus.Effects) {
        if (effect) texts.push_back(effect->GetText(local, true));
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        line += texts[i];
        if (i + 1 < texts.size() && !texts[i].empty()) line += ",";
    }
    if (!reached) {
        // Inner colour tags would win over the surrounding grey, so they are turned grey first.
        ReplaceAll(line, "<color=#28D121>", GREY_OPEN);
        ReplaceAll(line, "<color=red>", GREY_OPEN);
        line = std::string(GREY_OPEN) + line + std::string(COLOR_CLOSE);
    }
    return line + "\r\n";
}

}  // namespace

void UISynergy::InitSynergy(CardType type, int count) {
    GetSceneObject().SetActive(true);
    if (engine::ui::Text* name = SynergyName.Get()) name->SetText(GameUIText::CardTypeText(type));
    const ItemService* items = ItemService::Instance();
    PlayerRunData* local = PlayerRunData::GetLocal();
    engine::ui::Text* description = SynergyDescription.Get();
    if (!items || !local || !description) return;
    const auto set = std::find_if(items->Sets.begin(), items->Sets.end(),
                                  [type](const SuitCardEffect& s) { return s.WeaponClass == type; });
    std::string lines;
    if (set != items->Sets.end()) {
        const size_t last = set->SetBonuses.size() - 1;
        for (size_t i = 0; i < set->SetBonuses.size(); ++i) {
            // Three weapons reach index 1, the (3) line; seven reach the last line; one reaches
            // none.
            const bool reached = static_cast<int>(i) + 2 == count || (count > MOST_COUNTED && i == last);
            lines += BonusLine(set->SetBonuses[i], i, reached, *local);
        }
    }
    description->SetText(std::move(lines));
}
