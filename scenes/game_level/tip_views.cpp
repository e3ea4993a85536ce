/*
 * Supplies the floating tips of a run. `Register` adds the templates for damage, dodge, health and
 * promotion tips, and `Build` creates the world-space canvas with the `TipManager`, which receives
 * those template paths, two ready-made banner texts and one icon per primary stat. Both kinds of
 * text get their layout from `TipText`.
 */
#include "scenes/game_level/tip_views.h"

#include <string>

#include "core/framework/game_utils.h"
#include "core/run/player_run_data.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/io/localizer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/tips/tip_manager.h"

namespace {

constexpr int NUMBER_FONT_SIZE = 22;
constexpr int BANNER_FONT_SIZE = 26;
constexpr engine::Vector2 TIP_SIZE{160.0f, 36.0f};
constexpr engine::Vector2 ICON_SIZE{24.0f, 24.0f};
constexpr const char* GOLD_ICON = "shapes/material";

// A tip's root: a bold, centred text whose anchored position is a world point of the tips' canvas.
engine::ui::Text& TipText(engine::SceneObject& root, int fontSize) {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(root);
    rect.SetAnchors(engine::Vector2::Zero(), engine::Vector2::Zero());
    rect.SetSizeDelta(TIP_SIZE);
    auto& text = root.AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetBold(true);
    text.SetAlignment(engine::ui::TextAnchor::MIDDLE_CENTER);
    text.SetRaycastTarget(false);
    return text;
}

// An icon left of the tip's text, invisible until the manager colours or fills it.
engine::ui::Image& Icon(engine::SceneObject& root, std::shared_ptr<const engine::Sprite> sprite) {
    engine::SceneObject& object = root.CreateChild("Icon");
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(object);
    // Pinned to the middle of the tip's left edge and set 24 units inwards, so it keeps its place
    // if the tip's size changes.
    rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect.SetSizeDelta(ICON_SIZE);
    rect.SetAnchoredPosition({ICON_SIZE.x, 0.0f});
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

// Makes a text that exists once in the scene, in contrast to the registered tips. The canvas group
// keeps it from blocking raycasts.
engine::ui::Text& Single(engine::SceneObject& parent, std::string name, int fontSize) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    engine::ui::Text& text = TipText(object, fontSize);
    object.AddComponent<engine::ui::CanvasGroup>().SetBlocksRaycasts(false);
    return text;
}

}  // namespace

void TipViews::Register(engine::TemplateRegistry& templates) {
    templates.Register(DAMAGE, [](engine::SceneObject& root) {
        TipText(root, NUMBER_FONT_SIZE);
        // The gold sprite is already set and only the zero alpha hides it, so raising the alpha is
        // enough to show it.
        Icon(root, GameUtils::LoadSprite(GOLD_ICON, root.Name())).SetColor(TipManager::WHITE.WithAlpha(0.0f));
    });
    templates.Register(DODGE, [](engine::SceneObject& root) {
        // The word is translated when the builder runs; a later change of language does not reach
        // a tip that is already built.
        TipText(root, NUMBER_FONT_SIZE).SetText(engine::Localizer::Translate("Txt_GameUI_Tip_Dodge"));
    });
    // Text and colour are left open here, as both depend on the change in health being shown.
    templates.Register(HEALTH, [](engine::SceneObject& root) { TipText(root, NUMBER_FONT_SIZE); });
    templates.Register(PROMOTE, [](engine::SceneObject& root) {
        TipText(root, NUMBER_FONT_SIZE).SetColor(TipManager::GREEN);
        root.AddComponent<engine::ui::CanvasGroup>().SetBlocksRaycasts(false);
        // Hidden in the other way: it has no sprite yet, because the icon depends on the stat
        // being promoted.
        Icon(root, nullptr);
    });
}

TipManager& TipViews::Build(engine::Scene& scene) {
    engine::SceneObject& canvasObject = scene.CreateObject("Tips");
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    // World space is what lets a tip's anchored position be a world point, as `TipText` expects.
    canvas.SetRenderMode(engine::ui::CanvasRenderMode::WORLD_SPACE);
    engine::SceneObject& object = canvasObject.CreateChild("TipManager");
    engine::ui::RectTransform::Of(object).Stretch();
    auto& tips = object.AddComponent<TipManager>();
    tips.DamageTemplate = DAMAGE;
    tips.DodgeTemplate = DODGE;
    tips.HealthTemplate = HEALTH;
    tips.Promote = PROMOTE;
    tips.PosSounds = POSITIVE_SOUND;
    tips.HarvestNegSounds = NEGATIVE_SOUND;
    engine::ui::Text& levelUp = Single(object, "LevelUp", BANNER_FONT_SIZE);
    levelUp.SetText(engine::Localizer::Translate("Txt_GameUI_Tip_LevelUp"));
    levelUp.SetColor(TipManager::YELLOW);
    tips.LevelUp = levelUp;
    // Unlike the level-up banner, this one gets neither text nor colour here.
    tips.Coin = Single(object, "Coin", BANNER_FONT_SIZE);
    for (std::string_view key : PlayerRunData::PRIMARY_STATS) {
        // The stat's key doubles as the sprite's name inside `STAT_ICON_FOLDER`, so a new primary
        // stat needs an icon named exactly like its key. The key is copied into a string first
        // because a `string_view` can't be joined with `+` here.
        tips.StatIcons.push_back(
            {std::string(key), GameUtils::LoadSprite(std::string(STAT_ICON_FOLDER) + std::string(key), tips.Name())});
    }
    return tips;
}
