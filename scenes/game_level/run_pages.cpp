/*
 * Builds the level-up page, the shop, the finish and pause pages and the rebirth offer on one
 * canvas, then links them. The order of the calls is the drawing order, so the shared stats panel
 * and the rank view after it end up on top. The rank view is built only if the finish page's
 * report is a WXReport.
 */
#include "scenes/game_level/run_pages.h"

#include "core/framework/port.h"
#include "core/run/ad_buy_ui_port.h"
#include "core/run/game_finish_page_port.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "scenes/game_level/ad_buy_view.h"
#include "scenes/game_level/attributes_panel_view.h"
#include "scenes/game_level/end_pages_view.h"
#include "scenes/game_level/level_up_view.h"
#include "scenes/game_level/shop_view.h"
#include "scenes/game_level/we_chat_views.h"
#include "services/wechat/we_chat_rank.h"
#include "services/wechat/wx_report.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_game_finish.h"
#include "ui/pages/ui_in_game_shop.h"
#include "ui/pages/ui_level_up.h"
#include "ui/pages/ui_menu_pause.h"

void RunPages::Build(engine::Scene& scene) {
    engine::SceneObject& pages = scene.CreateObject("Pages");
    pages.AddComponent<engine::ui::Canvas>().SetSortingOrder(SORTING_ORDER);
    UILevelUP& levelUp = LevelUpView::Build(pages);
    UIInGameShop& shop = ShopView::Build(pages);
    UIGameFinish& finish = EndPagesView::BuildFinish(pages);
    // Attached as soon as it is built, so the run model can reach the page without knowing the
    // view.
    Port<GameFinishPagePort>::Attach(finish);
    UIMenuPause& pause = EndPagesView::BuildPause(pages);
    Port<ADBuyUIPort>::Attach(ADBuyView::BuildRebirthOffer(pages));
    // Last, so the one stats panel draws over every page that shows it.
    UIPlayerAttributes& attributes = AttributesPanelView::Build(pages);
    // All four pages point at the same panel, so a change to it shows on each of them.
    levelUp.PlayerInforPage = attributes;
    shop.AtrributePage = attributes;
    finish.AttributePage = attributes;
    pause.AttributePage = attributes;
    // Over the stats panel too, which the finish page shows beside its score.
    if (auto* report = dynamic_cast<WXReport*>(finish.WXReport.Get()))
        report->WeChatRank = WeChatViews::BuildRank(pages);
}
