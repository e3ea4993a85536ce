/*
 * Shows one wave's icon and number, hiding by alpha alone so the object stays active and keeps its
 * last content. The tint is set apart from Show and Hide and outlasts both.
 */
#include "ui/hud/ui_elite_item.h"

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void UIEliteItem::Show(std::shared_ptr<const engine::Sprite> icon, int waveNumber) {
    if (engine::ui::CanvasGroup* group = FadeGroup.Get()) group->SetAlpha(1.0f);
    if (engine::ui::Image* image = Icon.Get()) image->SetSprite(std::move(icon));
    if (engine::ui::Text* label = Labe.Get()) label->SetText(std::to_string(waveNumber));
}

void UIEliteItem::Hide() {
    if (engine::ui::CanvasGroup* group = FadeGroup.Get()) group->SetAlpha(0.0f);
}

void UIEliteItem::TintIcon(engine::Color color) {
    if (engine::ui::Image* image = Icon.Get()) image->SetColor(color);
}
