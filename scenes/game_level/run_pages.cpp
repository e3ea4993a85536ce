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
#include "scenes/game_level/shop_view.h"
#include "ui/hud/ui_player_attributes.h"
#include "ui/pages/ad_buy_ui.h"
#include "ui/pages/ui_game_finish.h"
#include "ui/pages/ui_in_game_shop.h"
#include "ui/pages/ui_level_up.h"

void RunPages::Build(engine::Scene& scene) {
    engine::SceneObject& pages = scene.CreateObject("Pages");
    pages.AddComponent<engine::ui::Canvas>().SetSortingOrder(SORTING_ORDER);
    pages.AddComponent<UILevelUP>();
    UIInGameShop& shop = ShopView::Build(pages);
    Port<GameFinishPagePort>::Attach(EndPagesView::BuildFinish(pages));
    EndPagesView::BuildPause(pages);
    Port<ADBuyUIPort>::Attach(ADBuyView::Build(pages, "RebirthOffer", "Txt_GameUI_Revive_Title"));
    // One stats panel for every page, built last so that it draws over them.
    shop.AtrributePage = AttributesPanelView::Build(pages);
}
