/*
 * Refreshes the shop's list of coming special waves from the local player's schedule. One pass
 * pairs each item with the schedule entry at the same index, hides it when that wave is past or
 * absent, and otherwise sets its icon and number. The first entry shown also supplies the
 * announcement, so the schedule has to be in wave order for that to be the nearest wave.
 */
#include "ui/hud/ui_elite_container.h"

#include <array>
#include <string>

#include "combat/text/game_ui_text.h"
#include "core/content/elite_wave_entry.h"
#include "core/run/player_run_data.h"
#include "engine/io/localizer.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "ui/hud/ui_elite_item.h"

namespace {

constexpr engine::Color PLAIN_ICON{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void UIEliteContainer::InitShowData() {
    engine::ui::Outline* outline = EliteInfoOutLine.Get();
    engine::ui::Text* info = EliteInfoText.Get();
    if (outline) outline->SetEffectColor(OUTLINE_COLOR);
    if (info) info->SetText("");
    const PlayerRunData* local = PlayerRunData::GetLocal();
    // Named so that the reference below stays valid without a player.
    const std::vector<EliteWaveEntry> none;
    const std::vector<EliteWaveEntry>& schedule = local ? local->EliteSchedule : none;
    const int played = PlayerRunData::CurrentWave;
    bool announced = false;
    for (size_t i = 0; i < EliteElemts.size(); ++i) {
        UIEliteItem* item = EliteElemts[i].Get();
        if (!item) continue;
        // The tint of an earlier opening must not stay on a wave that is no longer the coming one.
        item->TintIcon(PLAIN_ICON);
        // Waves are stored from 0 and shown from 1: with CurrentWave at 4, an entry for wave 4 is
        // hidden, and one for wave 5 is tinted and shown as 6.
        if (i >= schedule.size() || schedule[i].Wave <= played) {
            item->Hide();
            continue;
        }
        const EliteWaveEntry& entry = schedule[i];
        const bool horde = entry.Kind == EliteWaveKind::HORDE;
        if (!announced && info) {
            const std::string term =
                engine::Localizer::Translate(horde ? "Txt_GameUI_Tip_Horde" : "Txt_GameUI_Tip_Elite");
            info->SetText(GameUIText::Fill(term, std::array{std::to_string(entry.Wave + 1)}));
        }
        announced = true;
        if (entry.Wave == played + 1) {
            item->TintIcon(NextWaveColor);
            if (outline) outline->SetEffectColor(NEXT_WAVE_OUTLINE_COLOR);
        }
        item->Show(entry.Kind == EliteWaveKind::ELITE ? EliteIcon : HordeIcon, entry.Wave + 1);
    }
}
