/*
 * Builds three pieces of WeChat interface out of ViewParts boxes, panels and buttons, and wires
 * them to the components that run them. Each builder creates a root object, puts the service
 * component on it, connects buttons to that component's methods and returns the component for the
 * caller to keep. The rank and score panels are switched off as the last step, after their
 * references are set.
 */
#include "scenes/game_level/we_chat_views.h"

#include "engine/core/scene_object.h"
#include "engine/io/localizer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/views/anchors.h"
#include "scenes/views/view_parts.h"
#include "services/wechat/fix_screen.h"
#include "services/wechat/open_data.h"
#include "services/wechat/we_chat_rank.h"
#include "services/wechat/wx_report.h"
#include "services/wechat/wx_share.h"

namespace {

using namespace anchors;

constexpr engine::Vector2 SHARE_BUTTON_SIZE{180.0f, 48.0f};
// Below the finish page's column of buttons.
constexpr engine::Vector2 REPORT_POSITION{260.0f, -215.0f};
constexpr engine::Vector2 REPORT_SIZE{300.0f, 150.0f};
constexpr engine::Vector2 REPORT_BUTTON_SIZE{120.0f, 44.0f};
constexpr engine::Vector2 RANK_SIZE{460.0f, 360.0f};

// The box takes a copy of the name before the label moves it away, so the two steps must stay in
// this order. "Score" gives a box "Score" holding a text "ScoreText".
engine::ui::Text& Line(engine::SceneObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                       int fontSize) {
    engine::SceneObject& box = ViewParts::Box(parent, name, CENTRE, position, size);
    return ViewParts::Label(box, std::move(name) + "Text", fontSize);
}

}  // namespace

WeChatRank& WeChatViews::BuildRank(engine::SceneObject& canvas) {
    // The component sits on the dimmed root itself, so switching the root off hides the box and
    // the dimming together.
    engine::SceneObject& root = ViewParts::Dimmed(canvas, "WeChatRank");
    auto& rank = root.AddComponent<WeChatRank>();
    engine::SceneObject& box = ViewParts::Box(root, "Box", CENTRE, {}, RANK_SIZE);
    ViewParts::Panel(box, ViewParts::PANEL).SetRaycastTarget(true);
    Line(box, "RankTitle", {0.0f, 140.0f}, {400.0f, 50.0f}, 28)
        .SetText(engine::Localizer::Translate("Txt_GameUI_Rank"));
    engine::SceneObject& body = ViewParts::Box(box, "RankBody", CENTRE, {0.0f, 10.0f}, {400.0f, 180.0f});
    rank.RankBody = ViewParts::Panel(body, ViewParts::BACKDROP);
    // OpenData and WeChatRank share this one image: whatever is drawn into it appears as the
    // rank's body. The note is a child of the same body and lies over the image.
    body.AddComponent<WX_CODE::OpenData>().image = rank.RankBody;
    ViewParts::Label(body, "RankNote", 20).SetText(engine::Localizer::Translate("Txt_GameUI_RankNeedsWeChat"));
    ViewParts::TextButton(box, "WeChatRankClose", engine::Localizer::Translate("Txt_Menu_Close"), BOTTOM, {0.0f, 45.0f},
                          {180.0f, 50.0f}, ViewParts::CANCEL, {}, UISoundKind::Close)
        .onClick.Add(rank, &WeChatRank::CloseRank);
    root.SetActive(false);
    return rank;
}

WXShare& WeChatViews::AddShare(engine::SceneObject& panel) {
    // The negative offset from the bottom anchor puts the button below the panel's lower edge,
    // outside the panel.
    engine::SceneObject& root = ViewParts::Box(panel, "WXShare", BOTTOM, {0.0f, -30.0f}, SHARE_BUTTON_SIZE);
    // The child's name comes from WXShare, which looks for its button under that name; another
    // name here would leave it without one.
    ViewParts::TextButton(root, WXShare::SHARE_CHILD, engine::Localizer::Translate("Txt_GameUI_Share"), CENTRE, {},
                          SHARE_BUTTON_SIZE, ViewParts::CONFIRM);
    // Added once its button is there: waking, it takes the button and hides it.
    return root.AddComponent<WXShare>();
}

WXReport& WeChatViews::BuildReport(engine::SceneObject& content) {
    engine::SceneObject& root = ViewParts::Box(content, "WXReport", CENTRE, REPORT_POSITION, REPORT_SIZE);
    // The component goes on the outer root and the visible parts on the child "Panel". Hiding the
    // panel therefore leaves the component's own object active.
    auto& report = root.AddComponent<WXReport>();
    engine::SceneObject& panel = ViewParts::Fill(root, "Panel");
    ViewParts::Panel(panel, ViewParts::PANEL).SetRaycastTarget(true);
    panel.AddComponent<WX_CODE::FixScreen>();
    Line(panel, "ScoreCaption", {0.0f, 48.0f}, {280.0f, 30.0f}, 20)
        .SetText(engine::Localizer::Translate("Txt_GameUI_Score"));
    report.ScoreTxt = Line(panel, "Score", {0.0f, 10.0f}, {280.0f, 40.0f}, 32);
    // Rank and close stand side by side: their positions are 136 apart and each is 120 wide, which
    // leaves a gap of 16 between them.
    ViewParts::TextButton(panel, "WXReportRank", engine::Localizer::Translate("Txt_GameUI_Rank"), BOTTOM,
                          {-68.0f, 35.0f}, REPORT_BUTTON_SIZE, ViewParts::NEUTRAL)
        .onClick.Add(report, &WXReport::OnRankClick);
    ViewParts::TextButton(panel, "WXReportClose", engine::Localizer::Translate("Txt_Menu_Close"), BOTTOM,
                          {68.0f, 35.0f}, REPORT_BUTTON_SIZE, ViewParts::CANCEL, {}, UISoundKind::Close)
        .onClick.Add(report, &WXReport::OnCloseBtnClick);
    // The component gets the panel before it is hidden, as this reference is its handle for
    // showing the panel again.
    report.Panel = panel;
    panel.SetActive(false);
    return report;
}
