/*
 * Builds the watch-ads dialog from nested objects: a root that carries the ADBuyUI, a dimmed
 * Content under it, and the panel with its lines and buttons inside. Build wires the labels and
 * click handlers to the component and hides Content at the end. BuildRebirthOffer reuses that tree
 * and adds a share button to its panel.
 */
#include "scenes/game_level/ad_buy_view.h"

#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/game_level/we_chat_views.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "services/wechat/wx_share.h"
#include "ui/pages/ad_buy_ui.h"

namespace {

using namespace anchors;

constexpr engine::Vector2 PANEL_SIZE{460.0f, 300.0f};
constexpr engine::Vector2 LINE_SIZE{400.0f, 40.0f};
constexpr engine::Vector2 BUTTON_SIZE{180.0f, 56.0f};

engine::ui::Text& Line(engine::SceneObject& panel, std::string name, float y, int fontSize) {
    engine::SceneObject& box = ViewParts::Box(panel, name, CENTRE, {0.0f, y}, LINE_SIZE);
    // The name is moved from only here, after Box has used it; swapping the two steps would hand
    // Box a moved-from string.
    return ViewParts::Label(box, std::move(name) + "Text", fontSize);
}

}  // namespace

ADBuyUI& ADBuyView::Build(engine::SceneObject& canvas, const std::string& name, std::string_view titleTerm) {
    engine::SceneObject& root = ViewParts::Fill(canvas, name);
    auto& dialog = root.AddComponent<ADBuyUI>();
    engine::SceneObject& content = ViewParts::Dimmed(root, "Content");
    engine::SceneObject& panel = ViewParts::Box(content, "Panel", CENTRE, {}, PANEL_SIZE);
    ViewParts::Panel(panel, ViewParts::PANEL);
    Line(panel, "Title", 100.0f, 30).SetText(engine::Localizer::Translate(titleTerm));
    Line(panel, "Watched", 45.0f, 20).SetText(engine::Localizer::Translate("Txt_GameUI_ADBuy_Watched"));
    dialog.ADLookCount = Line(panel, "ADLookCount", 5.0f, 28);
    dialog.UseCount = Line(panel, "UseCount", -40.0f, 20);
    // The buttons are 180 wide and centred at -105 and 105, so their inner edges lie at -15 and 15
    // with a gap of 30.
    ViewParts::TextButton(panel, name + "GiveUp", engine::Localizer::Translate("Txt_GameUI_ADBuy_GiveUp"), CENTRE,
                          {-105.0f, -105.0f}, BUTTON_SIZE, ViewParts::CANCEL, {}, UISoundKind::Close)
        .onClick.Add(dialog, &ADBuyUI::OnClickNo);
    ViewParts::TextButton(panel, name + "Watch", engine::Localizer::Translate("Txt_GameUI_ADBuy_Watch"), CENTRE,
                          {105.0f, -105.0f}, BUTTON_SIZE, ViewParts::CONFIRM)
        .onClick.Add(dialog, &ADBuyUI::OnClickYes);
    dialog.Content = content;
    // Only Content goes inactive; the component sits on the root above it, which this leaves
    // alone.
    content.SetActive(false);
    return dialog;
}

ADBuyUI& ADBuyView::BuildRebirthOffer(engine::SceneObject& canvas) {
    ADBuyUI& dialog = Build(canvas, "RebirthOffer", "Txt_GameUI_Revive_Title");
    // The panel is found by the name Build gave it; if the two names differ, the share button is
    // left out without an error.
    if (engine::SceneObject* panel = dialog.Content->FindChild("Panel"))
        dialog.ShareButton = WeChatViews::AddShare(*panel);
    return dialog;
}
