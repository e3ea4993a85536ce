/*
 * Builds the main menu on one canvas and the offline screen on a second one that sorts above it.
 * MenuUI is created early and passed to the builders, which connect buttons to its methods and
 * store the controls it later changes. The two button groups are generated from tables, so a new
 * entry means a table row and a MenuUI method. Settings, feedback and rank share ClosablePanel,
 * which returns the inner box; their builders climb to its parent to attach the panel's component,
 * then switch the panel off.
 */
#include "scenes/menu/menu_scene.h"

#include <array>
#include <string>

#include "core/framework/app_state.h"
#include "core/framework/game_utils.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "services/android/net_check.h"
#include "services/channels/channel_hosts.h"
#include "services/feedback/ui_feed_back.h"
#include "ui/menus/menu_rank_panel.h"
#include "ui/menus/menu_settings.h"
#include "ui/menus/menu_ui.h"
#include "ui/menus/translated_label.h"

namespace {

using engine::Vector2;

using namespace anchors;

constexpr Vector2 MODE_BUTTON_SIZE{320.0f, 70.0f};
// Buttons are 70 high, so a step of 90 leaves 20 units between them.
constexpr float MODE_BUTTON_STEP = 90.0f;
constexpr Vector2 ROW_BUTTON_SIZE{160.0f, 56.0f};
// Buttons are 160 wide, so a step of 175 leaves 15 units between them.
constexpr float ROW_BUTTON_STEP = 175.0f;
constexpr float ROW_BUTTON_Y = 60.0f;
constexpr Vector2 PANEL_SIZE{560.0f, 380.0f};
constexpr Vector2 RANK_PANEL_SIZE{600.0f, 500.0f};
constexpr Vector2 PANEL_BUTTON_SIZE{220.0f, 56.0f};
// Over every page of the game; the simulated ad panel stands for the phone's own screen and stays above.
constexpr int NET_CHECK_SORTING_ORDER = 20000;
constexpr engine::Color NET_CHECK_BACK{0.05f, 0.04f, 0.07f, 0.95f};

// One play mode: the enum value names the button object, the term is its translation key, and the
// member pointer is the MenuUI method a click runs.
struct ModeButton {
    PlayMode mode;
    const char* term;
    void (MenuUI::*onClick)();
};

// Table order is both the order on screen, from top to bottom, and the order of the buttons in
// MenuUI::ModeBtns. Reordering it changes what an index into ModeBtns refers to.
constexpr std::array<ModeButton, 3> MODE_BUTTONS{{
    {PlayMode::Single, "Txt_Menu_Single", &MenuUI::OnClickStartGame},
    {PlayMode::Cooperation, "Txt_Menu_Cooperation", &MenuUI::OnClickStartNetWorkGame},
    {PlayMode::Live, "Txt_Menu_Live", &MenuUI::OnClickStartLiveGame},
}};

struct RowButton {
    const char* name;
    const char* term;
    void (MenuUI::*onClick)();
};

// Order on screen from left to right. Unlike the mode buttons, these are not stored in MenuUI, so
// their position carries no meaning beyond the layout.
constexpr std::array<RowButton, 6> ROW_BUTTONS{{
    {"Settings", "Txt_Menu_Settings", &MenuUI::OnClickOpenSettingsPanel},
    {"Feedback", "Txt_Menu_Feedback", &MenuUI::OnClickOpenFeedBackPanel},
    {"Rank", "Txt_Menu_Rank", &MenuUI::OnClickOpenRankPanel},
    {"PropLock", "Txt_Menu_PropLock", &MenuUI::OnClickPropLock},
    {"MoreGame", "Txt_Menu_MoreGame", &MenuUI::OnClickMoreGame},
    {"Exit", "Txt_Menu_Exit", &MenuUI::OnClickExitGame},
}};

engine::ui::Text& Title(engine::SceneObject& parent, const char* term, Vector2 position, int fontSize) {
    // The width comes from the standard panel, 560 - 40 = 520, even when the title goes on a
    // larger panel or on the menu itself. A long translation has to fit in that.
    engine::SceneObject& box = ViewParts::Box(parent, "Title", TOP, position, {PANEL_SIZE.x - 40.0f, 60.0f});
    engine::ui::Text& title = ViewParts::Label(box, "TitleText", fontSize);
    title.SetBold(true);
    TranslatedLabel::Add(title, term);
    return title;
}

/// A panel over the menu that holds the pointer, titled, with a close button `closeName` that hides it; returns
/// the box its content goes in. Left open: the builder closes it once its components are in place.
engine::SceneObject& ClosablePanel(engine::SceneObject& root, std::string name, const char* titleTerm,
                                   std::string closeName, Vector2 size = PANEL_SIZE) {
    // The dimmed object is the panel proper, and the box is its child. Callers rely on this
    // nesting when they use box.Parent() to reach the object that is shown and hidden.
    engine::SceneObject& panel = ViewParts::Dimmed(root, std::move(name));
    engine::SceneObject& box = ViewParts::Box(panel, "Box", CENTRE, {0.0f, 0.0f}, size);
    ViewParts::Panel(box, ViewParts::PANEL).SetRaycastTarget(true);
    Title(box, titleTerm, {0.0f, -45.0f}, 30);
    // The click handler outlives this function, so it keeps a Ref by value and checks it on each
    // click; a panel that is already gone makes the click do nothing.
    engine::Ref<engine::SceneObject> shown = panel;
    TranslatedLabel::Add(ViewParts::TextButton(
                             box, std::move(closeName), {}, BOTTOM, {0.0f, 50.0f}, PANEL_BUTTON_SIZE, ViewParts::CANCEL,
                             [shown] {
                                 if (engine::SceneObject* object = shown.Get()) object->SetActive(false);
                             },
                             UISoundKind::Close),
                         "Txt_Menu_Close");
    return box;
}

engine::ui::Dropdown& LanguageDropdown(engine::SceneObject& box) {
    engine::SceneObject& caption = ViewParts::Box(box, "LanguageCaption", CENTRE, {-120.0f, 50.0f}, {200.0f, 48.0f});
    TranslatedLabel::Add(ViewParts::Label(caption, "Text", ViewParts::LABEL_FONT, engine::ui::TextAnchor::MIDDLE_RIGHT),
                         "Txt_Menu_Language");
    engine::SceneObject& object = ViewParts::Box(box, "Language", CENTRE, {110.0f, 50.0f}, {220.0f, 48.0f});
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(ViewParts::NEUTRAL);
    auto& dropdown = object.AddComponent<engine::ui::Dropdown>();
    dropdown.SetTargetGraphic(image);
    dropdown.SetCaptionText(ViewParts::Label(object, "Label", 22));
    // Chinese comes first and English second. Code that reads or sets the choice by position
    // depends on this order.
    dropdown.AddOptions({MenuSettings::CHINESE_OPTION, MenuSettings::ENGLISH_OPTION});
    return dropdown;
}

MenuSettings& BuildSettings(engine::SceneObject& root) {
    engine::SceneObject& box = ClosablePanel(root, "MenuSettings", "Txt_Menu_Settings", "SettingsClose");
    engine::SceneObject& panel = *box.Parent();
    // MenuSettings goes on the outer panel, so the component MenuUI receives sits on the very
    // object that opens and closes.
    auto& settings = panel.AddComponent<MenuSettings>();
    engine::ui::Dropdown& dropdown = LanguageDropdown(box);
    dropdown.onValueChanged.Add(settings, &MenuSettings::DropdownChangeValue);
    settings.languageSettings = dropdown;
    TranslatedLabel::Add(
        ViewParts::TextButton(box, "Agreement", {}, CENTRE, {0.0f, -40.0f}, {280.0f, 56.0f}, ViewParts::NEUTRAL),
        "Txt_Menu_Agreement")
        .onClick.Add(settings, &MenuSettings::AgreementURL);
    // Hidden after the component is added and wired; the panel is still active while that happens.
    panel.SetActive(false);
    return settings;
}

constexpr Vector2 FEEDBACK_PANEL_SIZE{620.0f, 520.0f};
constexpr int PHONE_CHARACTER_LIMIT = 20;
constexpr int SUGGESTION_CHARACTER_LIMIT = 200;
constexpr float FEEDBACK_CAPTION_X = -215.0f;
constexpr Vector2 FEEDBACK_CAPTION_SIZE{130.0f, 48.0f};
constexpr float FEEDBACK_INPUT_X = 75.0f;
constexpr float FEEDBACK_INPUT_WIDTH = 400.0f;
constexpr int FEEDBACK_INPUT_FONT = 20;
constexpr engine::Color FEEDBACK_INPUT_BACK{0.05f, 0.05f, 0.07f, 1.0f};
constexpr engine::Color FEEDBACK_PLACEHOLDER_INK{0.6f, 0.58f, 0.62f, 1.0f};
constexpr engine::Color FEEDBACK_TIP_INK{1.0f, 0.72f, 0.4f, 1.0f};

/// A captioned input of the feedback form at height `y`, its text cut at `limit` code points.
engine::ui::InputField& FeedbackInput(engine::SceneObject& box, std::string name, const char* captionTerm,
                                      const char* placeholderTerm, float y, float height, int limit,
                                      engine::ui::TextAnchor alignment) {
    // The caption lines up with the input's first line.
    const float captionY = y + (height - FEEDBACK_CAPTION_SIZE.y) / 2.0f;
    // Worked example: the content input has y 40 and height 140, so its caption goes to 40 + (140
    // - 48) / 2 = 86 and both end at 110 on top. For the phone input the height equals the
    // caption's, so the caption stays at the input's own 150. The name is copied here and moved in
    // the next call, so the order matters.
    engine::SceneObject& caption =
        ViewParts::Box(box, name + "Caption", CENTRE, {FEEDBACK_CAPTION_X, captionY}, FEEDBACK_CAPTION_SIZE);
    TranslatedLabel::Add(ViewParts::Label(caption, "Text", ViewParts::LABEL_FONT, engine::ui::TextAnchor::MIDDLE_RIGHT),
                         captionTerm);
    engine::SceneObject& object =
        ViewParts::Box(box, std::move(name), CENTRE, {FEEDBACK_INPUT_X, y}, {FEEDBACK_INPUT_WIDTH, height});
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(FEEDBACK_INPUT_BACK);
    auto& input = object.AddComponent<engine::ui::InputField>();
    input.SetTargetGraphic(image);
    // The text area is inset by 12 units at the sides and 7 above and below, which keeps the
    // writing off the input's edge.
    engine::SceneObject& area =
        ViewParts::Box(object, "TextArea", CENTRE, {0.0f, 0.0f}, {FEEDBACK_INPUT_WIDTH - 24.0f, height - 14.0f});
    // Placeholder and typed text share the area, font size and alignment, so typing begins exactly
    // where the hint stood.
    engine::ui::Text& placeholder = ViewParts::Label(area, "Placeholder", FEEDBACK_INPUT_FONT, alignment);
    placeholder.SetColor(FEEDBACK_PLACEHOLDER_INK);
    TranslatedLabel::Add(placeholder, placeholderTerm);
    input.SetPlaceholder(placeholder);
    input.SetTextComponent(ViewParts::Label(area, "Text", FEEDBACK_INPUT_FONT, alignment));
    // Limits what can be typed: 20 for the phone input and 200 for the suggestion.
    input.SetCharacterLimit(limit);
    return input;
}

/// A hint of the feedback form; the hints share one line since only one shows at a time.
engine::ui::Text& FeedbackTip(engine::SceneObject& line, std::string name, const char* term) {
    engine::ui::Text& tip = ViewParts::Label(line, std::move(name), ViewParts::LABEL_FONT);
    tip.SetColor(FEEDBACK_TIP_INK);
    TranslatedLabel::Add(tip, term);
    return tip;
}

engine::SceneObject& BuildFeedback(engine::SceneObject& root) {
    // Rows are placed by hand around the box's centre and must not overlap: the phone input spans
    // 126 to 174, the content input -30 to 110, the hints -85 to -45 and the send button -163 to
    // -107. A taller input means moving the rows below it.
    engine::SceneObject& box =
        ClosablePanel(root, "FeedbackPanel", "Txt_Menu_Feedback", "FeedbackClose", FEEDBACK_PANEL_SIZE);
    engine::SceneObject& panel = *box.Parent();
    auto& form = panel.AddComponent<UIFeedBack>();
    form.phoneInput = FeedbackInput(box, "PhoneInput", "Txt_Menu_FeedbackPhone", "Txt_Menu_FeedbackPhoneHint", 150.0f,
                                    48.0f, PHONE_CHARACTER_LIMIT, engine::ui::TextAnchor::MIDDLE_LEFT);
    form.contentInput = FeedbackInput(box, "ContentInput", "Txt_Menu_FeedbackContent", "Txt_Menu_FeedbackContentHint",
                                      40.0f, 140.0f, SUGGESTION_CHARACTER_LIMIT, engine::ui::TextAnchor::UPPER_LEFT);
    engine::SceneObject& tips =
        ViewParts::Box(box, "FeedbackTips", CENTRE, {0.0f, -65.0f}, {FEEDBACK_PANEL_SIZE.x - 80.0f, 40.0f});
    form.Tips1 = FeedbackTip(tips, "Tips1", "Txt_Menu_FeedbackTips1");
    form.Tips2 = FeedbackTip(tips, "Tips2", "Txt_Menu_FeedbackTips2");
    form.TipsNotSent = FeedbackTip(tips, "TipsNotSent", "Txt_Menu_FeedbackNotSent");
    engine::ui::Button& send = TranslatedLabel::Add(
        ViewParts::TextButton(box, "Send", {}, CENTRE, {0.0f, -135.0f}, PANEL_BUTTON_SIZE, ViewParts::CONFIRM),
        "Txt_Menu_FeedbackSend");
    send.onClick.Add(form, &UIFeedBack::OnClickSend);
    // The form keeps the send button as well as the click, so it can reach the button itself
    // later.
    form.SendButton = send;
    // The form's own close replaces the plain hide, so a pending send ends through the form.
    engine::SceneObject* close = box.FindChild("FeedbackClose");
    // The button is found by the name given to ClosablePanel above, so the two strings must match.
    // If it is not found, the plain hide stays in place.
    if (engine::ui::Button* closeButton = close ? close->GetComponent<engine::ui::Button>() : nullptr) {
        // Cleared first, because adding alone would leave the plain hide running next to the
        // form's own close.
        closeButton->onClick.Clear();
        closeButton->onClick.Add(form, &UIFeedBack::OnClickClose);
    }
    panel.SetActive(false);
    return panel;
}

engine::SceneObject& BuildRank(engine::SceneObject& root) {
    engine::SceneObject& box = ClosablePanel(root, "RankPanel", "Txt_Menu_Rank", "RankClose", RANK_PANEL_SIZE);
    // Room for a line per character of the shipped content and the player's line.
    engine::SceneObject& body = ViewParts::Box(box, "Body", CENTRE, {0.0f, 5.0f}, {RANK_PANEL_SIZE.x - 80.0f, 300.0f});
    engine::SceneObject& panel = *box.Parent();
    auto& rank = panel.AddComponent<MenuRankPanel>();
    rank.Content = ViewParts::Label(body, "Content", 19, engine::ui::TextAnchor::UPPER_CENTER);
    panel.SetActive(false);
    return panel;
}

void BuildModeButtons(engine::SceneObject& root, MenuUI& menu) {
    engine::SceneObject& group =
        ViewParts::Box(root, "Btns", CENTRE, {0.0f, 10.0f}, {MODE_BUTTON_SIZE.x, MODE_BUTTON_STEP * 3.0f});
    for (size_t i = 0; i < MODE_BUTTONS.size(); ++i) {
        const ModeButton& mode = MODE_BUTTONS[i];
        // Gives 90, 0 and -90 for the three modes, centred in the group. The 1.0 here and the 3.0
        // in the group's height both assume three entries; a fourth would fall below the group.
        const float y = MODE_BUTTON_STEP * (1.0f - static_cast<float>(i));
        engine::ui::Button& button =
            TranslatedLabel::Add(ViewParts::TextButton(group, "Mode" + std::string(GameUtils::EnumName(mode.mode)), {},
                                                       CENTRE, {0.0f, y}, MODE_BUTTON_SIZE, ViewParts::CONFIRM),
                                 mode.term);
        button.onClick.Add(menu, mode.onClick);
        menu.ModeBtns.emplace_back(button);
    }
    // Keeping the group lets the menu treat the three buttons as one object, apart from the single
    // buttons in ModeBtns.
    menu.Btns = group;
    // The matching text has the same centre as the mode buttons and would cover the middle one, so
    // it starts hidden.
    engine::SceneObject& matching = ViewParts::Box(root, "Matching", CENTRE, {0.0f, 10.0f}, {700.0f, 80.0f});
    engine::ui::Text& text = ViewParts::Label(matching, "TxtMatching", 36);
    // The text's own object is switched off, not its box, so showing it again means activating the
    // object of TxtMatching.
    text.GetSceneObject().SetActive(false);
    menu.TxtMatching = text;
}

void BuildRowButtons(engine::SceneObject& root, MenuUI& menu) {
    // Centres the row for any number of entries: with six, the first stands at -175 * 5 / 2 =
    // -437.5 and the last at 437.5. The whole row is then 1035 units wide.
    const float first = -ROW_BUTTON_STEP * static_cast<float>(ROW_BUTTONS.size() - 1) / 2.0f;
    for (size_t i = 0; i < ROW_BUTTONS.size(); ++i) {
        const RowButton& row = ROW_BUTTONS[i];
        TranslatedLabel::Add(ViewParts::TextButton(root, row.name, {}, BOTTOM,
                                                   {first + ROW_BUTTON_STEP * static_cast<float>(i), ROW_BUTTON_Y},
                                                   ROW_BUTTON_SIZE, ViewParts::NEUTRAL),
                             row.term)
            .onClick.Add(menu, row.onClick);
    }
}

void BuildAdProgress(engine::SceneObject& root, MenuUI& menu) {
    // Caption and number are separate texts because the caption is translated while the number is
    // written by MenuUI. The caption is aligned right and the number left, so they meet at a
    // narrow gap whatever their lengths.
    engine::SceneObject& caption =
        ViewParts::Box(root, "AdProgressCaption", TOP_RIGHT, {-200.0f, -36.0f}, {240.0f, 36.0f});
    TranslatedLabel::Add(ViewParts::Label(caption, "Text", 18, engine::ui::TextAnchor::MIDDLE_RIGHT),
                         "Txt_Menu_AdProgress");
    engine::SceneObject& value = ViewParts::Box(root, "AdProgress", TOP_RIGHT, {-40.0f, -36.0f}, {60.0f, 36.0f});
    menu.ADProgress = ViewParts::Label(value, "ADProgress", 18, engine::ui::TextAnchor::MIDDLE_LEFT);
}

/// The offline screen, hidden until the device reports no network.
void BuildNetCheck(engine::Scene& scene) {
    // A root object with its own canvas, so the sorting order lifts it over other canvases, which
    // a child of the menu could not do by draw order alone.
    engine::SceneObject& root = scene.CreateObject("NetCheck");
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(NET_CHECK_SORTING_ORDER);
    auto& overlay = root.AddComponent<engine::ui::CanvasGroup>();
    // Hidden through the group and not by deactivation: the object stays active, so NetCheck on it
    // can keep running. With raycasts unblocked, the invisible screen lets clicks through to the
    // menu.
    overlay.SetAlpha(0.0f);
    overlay.SetBlocksRaycasts(false);
    engine::ui::Image& back = ViewParts::Panel(ViewParts::Fill(root, "Back"), NET_CHECK_BACK);
    // Takes effect once the group blocks raycasts again; the backdrop then holds the pointer away
    // from whatever lies below.
    back.SetRaycastTarget(true);
    engine::SceneObject& message = ViewParts::Box(root, "Message", CENTRE, {0.0f, 0.0f}, {800.0f, 160.0f});
    TranslatedLabel::Add(ViewParts::Label(message, "Text", 32), "Txt_Menu_NoNetwork");
    auto& check = root.AddComponent<NetCheck>();
    check.m_Canvas = overlay;
    check.m_Back = back;
}

}  // namespace

void MenuScene::Build(engine::Scene& scene) {
    engine::SceneObject& canvas = scene.CreateObject("MenuCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& root = ViewParts::Fill(canvas, "MenuUI");
    ViewParts::Panel(root, ViewParts::BACKDROP);
    // Created before the parts because their builders need it as click target. Its fields are
    // still unset at this moment and are filled in by the calls below.
    auto& menu = root.AddComponent<MenuUI>();
    Title(root, "Txt_Menu_Title", {0.0f, -90.0f}, 54);
    BuildAdProgress(root, menu);
    BuildModeButtons(root, menu);
    BuildRowButtons(root, menu);
    // Last, so the panels draw over the menu.
    menu.menuSettings = BuildSettings(root);
    menu.Feedback = BuildFeedback(root);
    menu.RankPanel = BuildRank(root);
    ChannelHosts::CreateMenuHost(scene);
    // Last, over everything of the menu.
    BuildNetCheck(scene);
}
