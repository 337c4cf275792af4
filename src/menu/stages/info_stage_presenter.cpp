/*
 * Presents the selected stage and starts its battle. SetData stores the stage number, passes the
 * row to the turret items and has the map drawn; StartStage later uses the stored number to enter
 * the battle. The map is rendered by the shared RenderTileMap and then framed by MapPicture.
 */
#include "menu/stages/info_stage_presenter.h"

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "map/pictures/render_tile_map.h"
#include "menu/hub/enter_battle.h"
#include "menu/hub/menu_views.h"
#include "menu/stages/item_avaiable_presenter.h"
#include "menu/stages/map_picture.h"
#include "menu/stages/popup_mini_map.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

View InfoStagePresenter::Build(const View& rewards) {
    const View title =
        Row(Gap::Small, Icon("wave", 68), Label("menu_stage_title", TextStyle::Title, {1}).BIND(txtMission), Spacer(),
            MiniMapButton());
    const View map = Column(Gap::Small, title, Make<MapPicture>().BIND(mapPicture).Grow());
    const Views turrets = Each(ConfigManager::GetConfig<TurretConfig>().GetAllTower(), [this](ObjectType type) {
        return Make<ItemAvaiablePresenter>(type).BIND(itemAvaiable).Grow();
    });
    return Panel(Column(
        Gap::Medium, Row(Gap::Medium, map.Grow(), rewards).AlignItems(Align::Stretch).Grow(),
        Row(Gap::Medium, Row(Gap::Small, turrets).Grow(), StartButton().BIND(btnStart)).AlignItems(Align::Stretch)));
}

// Before the first SetData the stage is still 0, so there is no map to draw. On later openings the
// map is rendered again, because the renderer is shared and may hold another one by then.
void InfoStagePresenter::OnEnable() {
    if (!isFirstOpen) CreateMap();
}

void InfoStagePresenter::Start() {
    Subscribe(btnStart->onClick, [this] { StartStage(); });
}

void InfoStagePresenter::SetData(const StageConfigItem& row) {
    // CreateMap reads this field, so it must be set before that call.
    stage = row.stage;
    txtMission->SetParameters({stage});
    for (const auto& item : itemAvaiable) item->SetData(row);
    CreateMap();
}

void InfoStagePresenter::CreateMap() {
    isFirstOpen = false;
    // The picture takes its proportions from the renderer's map data, so rendering has to come
    // first.
    RenderTileMap::instance->CreateMapRenderUI(stage, GameModeType::normal);
    mapPicture->SetAnchorForImgMap();
}

Vec2 InfoStagePresenter::GetPosBtnStart() const {
    return btnStart->GetRect().ScreenRect().Center();
}

void InfoStagePresenter::StartStage() {
    // Starting any stage past the first marks the normal mode's tutorial as done.
    if (stage > 1) TutorialController::SetDoneTutorial(GameModeType::normal);
    FirebaseController::instance->LogEventTutorialProgress("select_start");
    // The tutorial step is closed before the battle is entered.
    Tutorial().EndStepTutorial(false);
    EnterBattle(SceneName::gameplay, stage);
}

}  // namespace redoubt
