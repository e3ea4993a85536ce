/*
 * Keeps the stats panel's names, values and colours in step with the local player. Awake finds a
 * value text for each label and subscribes UpdateStats to attribute changes, and Start fills in
 * the translated names. UpdateStats passes each total to SetStatRow, which colours and writes the
 * row; it also runs when the page is shown. Updates go on while the page is hidden, as hiding
 * touches just the canvas group.
 */
#include "ui/hud/ui_player_attributes.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "combat/text/game_ui_text.h"
#include "core/framework/app_state.h"
#include "core/framework/game_events.h"
#include "core/run/player_run_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/text/emoji_text.h"

namespace {

constexpr std::string_view DODGE_CAP = "dodge_cap";

size_t Index(StatRow row) {
    return static_cast<size_t>(row);
}

}  // namespace

engine::Color UIPlayerAttributes::ColorBySign(int value) {
    if (value > 0) return GREEN;
    return value < 0 ? RED : WHITE;
}

void UIPlayerAttributes::Awake() {
    m_fadeGroup = GetSceneObject().GetComponent<engine::ui::CanvasGroup>();
    ShowPage(false);
    for (size_t i = 0; i < STAT_ROW_COUNT; ++i) {
        EmojiText* label = Labels[i].Get();
        if (!label) {
            engine::Log::Warning("{}: UIPlayerAttributes: row {} has no label", Name(), i);
            continue;
        }
        // The value is the second text of the label's hierarchy, the label itself being the first.
        std::vector<engine::ui::Text*> texts;
        label->GetSceneObject().GetComponentsInChildren(texts, true);
        if (texts.size() < 2) {
            engine::Log::Warning("{}: UIPlayerAttributes: label {} holds no value text", Name(), label->Name());
            continue;
        }
        // Rows that do not get this far keep an empty reference, and SetStatRow then colours their
        // label alone.
        m_values[i] = *texts[1];
        texts[1]->SetText("0");
    }
    GameEvents::OnAttributesChanged.Add(*this, &UIPlayerAttributes::UpdateStats);
}

void UIPlayerAttributes::Start() {
    LocaliseStatLabels();
}

void UIPlayerAttributes::OnDestroy() {
    GameEvents::OnAttributesChanged.Remove(*this, &UIPlayerAttributes::UpdateStats);
}

void UIPlayerAttributes::ShowPage(bool show) {
    if (engine::ui::CanvasGroup* group = m_fadeGroup.Get()) {
        group->SetAlpha(show ? 1.0f : 0.0f);
        group->SetInteractable(show);
        group->SetBlocksRaycasts(show);
    }
    if (show) UpdateStats();
}

void UIPlayerAttributes::UpdateStats() {
    const PlayerRunData* local = PlayerRunData::GetLocal();
    if (!local) return;
    // The cast drops a fraction toward zero, so -0.5 would show as a white 0.
    for (const StatRowEntry& entry : StatRows)
        SetStatRow(entry.Row, static_cast<int>(local->GetTotalStat(entry.Key)));
}

void UIPlayerAttributes::SetStatRow(StatRow row, int value) {
    const size_t index = Index(row);
    // A negative row turns into a huge unsigned index, so this one test rejects both ends.
    if (index >= STAT_ROW_COUNT) {
        engine::Log::Warning("{}: UIPlayerAttributes: no row {}", Name(), index);
        return;
    }
    const engine::Color color = ColorBySign(value);
    if (EmojiText* label = Labels[index].Get()) label->SetColor(color);
    engine::ui::Text* shown = m_values[index].Get();
    if (!shown) return;
    shown->SetColor(color);
    std::string text = std::to_string(value);
    if (row == StatRow::Dodge) {
        const PlayerRunData* local = PlayerRunData::GetLocal();
        // Without a player the cap equals the value and no cap is shown. Dodge 75 with a cap of 60
        // reads "75|60", while 60 reads "60".
        const int cap = local ? local->GetInt(DODGE_CAP) : value;
        if (value > cap) text = fmt::format("{0}|{1}", value, cap);
    }
    shown->SetText(std::move(text));
}

void UIPlayerAttributes::LocaliseStatLabels() {
    for (const StatRowEntry& entry : StatRows) {
        if (EmojiText* label = Labels[Index(entry.Row)].Get()) {
            label->SetText(GameUIText::Fill(entry.LabelFormat, std::array{engine::Localizer::Translate(entry.Term)}));
        }
    }
}

void UIPlayerAttributes::Place(engine::Vector2 portrait, engine::Vector2 anchor, engine::Vector2 landscape) {
    auto& rect = engine::ui::RectTransform::Of(GetSceneObject());
    if (AppState::Instance().IsPortrait) {
        rect.SetAnchoredPosition(portrait);
        return;
    }
    // Portrait kept the current anchors and pivot; here both move to one point, so `landscape` is
    // the offset from that point of the parent to the same point of the page. With (1, 1), an
    // offset of (-20, -20) insets the top-right corner by 20.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(landscape);
}
