/*
 * Registers a builder that lays out the quit prompt on a canvas of its own. `Register` ties
 * `Build` to the template name, and each object made from the template is passed to it as the
 * root. Fixed words go through `TranslatedLabel`, while the message is left empty for the prompt.
 */
#include "scenes/startup/hykb_quit_prompt_view.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "services/channels/hykb_quit_prompt.h"
#include "ui/menus/translated_label.h"

namespace {

using namespace anchors;

constexpr engine::Color MUTED_INK{0.7f, 0.72f, 0.78f, 1.0f};
constexpr engine::Vector2 PANEL_SIZE{620.0f, 340.0f};
constexpr engine::Vector2 BUTTON_SIZE{220.0f, 60.0f};

engine::ui::Text& Line(engine::SceneObject& panel, std::string name, float y, float height, int fontSize) {
    // Leaves 30 on each side of the panel. The suffixed copy of `name` is made before the label
    // takes the string.
    engine::SceneObject& box = ViewParts::Box(panel, name + "Line", CENTRE, {0.0f, y}, {PANEL_SIZE.x - 60.0f, height});
    return ViewParts::Label(box, std::move(name), fontSize);
}

void Build(engine::SceneObject& root) {
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(HykbQuitPrompt::SORTING_ORDER);
    engine::SceneObject& panel =
        ViewParts::Box(ViewParts::Dimmed(root, "Dialog"), "Panel", CENTRE, {0.0f, 0.0f}, PANEL_SIZE);
    ViewParts::Panel(panel, ViewParts::PANEL).SetRaycastTarget(true);
    engine::ui::Text& title = Line(panel, "Title", 120.0f, 50.0f, 30);
    title.SetBold(true);
    TranslatedLabel::Add(title, "Txt_Hykb_QuitTitle");
    // Named by the prompt's constant, like the OK button, so the prompt can find both by name;
    // renaming them here alone would break that.
    Line(panel, std::string(HykbQuitPrompt::MESSAGE), 30.0f, 110.0f, 22);
    engine::ui::Text& notice = Line(panel, "Notice", -45.0f, 30.0f, 18);
    notice.SetColor(MUTED_INK);
    TranslatedLabel::Add(notice, "Txt_Hykb_QuitNotice");
    // The button is made without words, which `TranslatedLabel` then supplies. No click handler is
    // added here.
    TranslatedLabel::Add(ViewParts::TextButton(panel, std::string(HykbQuitPrompt::OK_BUTTON), {}, CENTRE,
                                               {0.0f, -110.0f}, BUTTON_SIZE, ViewParts::CONFIRM),
                         "Txt_Hykb_QuitOk");
}

}  // namespace

void HykbQuitPromptView::Register(engine::TemplateRegistry& templates) {
    templates.Register(std::string(HykbQuitPrompt::TEMPLATE), Build);
}
