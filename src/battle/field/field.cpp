/*
 * Sets up, empties and fills the field of a battle. AddField runs once for the scene and creates
 * the camera and map managers; the other two functions then reach managers through their
 * `instance`. ClearField also calls managers that AddField does not create, such as those of
 * enemies, towers and bullets, so these must exist by then.
 */
#include "battle/field/field.h"

#include "battle/abilities/ability_manager.h"
#include "battle/effects/explosion_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/battle_camera.h"
#include "battle/field/landing_zone_manager.h"
#include "battle/field/main_base_signal.h"
#include "battle/field/map_controller.h"
#include "battle/field/map_taps.h"
#include "battle/field/other_object_manager.h"
#include "battle/field/route_debug_view.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/projectiles/bullet_manager.h"
#include "battle/turrets/tower_manager.h"
#include "framework/camera/camera_controller.h"
#include "map/tiles/map_view.h"

namespace redoubt {

void AddField(Node& scene) {
    Node& camera = scene.AddChild("camera");
    // The inner Add makes the component that the outer one is built on, as with the map view
    // below.
    camera.Add<CameraController>(camera.Add<Camera>());
    camera.Add<BattleCamera>();

    Node& map = scene.AddChild("map");
    map.Add<MapController>(map.Add<MapView>());
    map.Add<MapTaps>();
    map.Add<ObstacleManager>();
    map.AddChild("airways").Add<LandingZoneManager>();
    map.AddChild("signals").Add<MainBaseSignalManager>();
    // The route view is there from the start but switched off.
    map.AddChild("routes").Add<RouteDebugView>().SetActive(false);
    BuildOtherObjectManager(map.AddChild("marks"));
}

void ClearField() {
    AbilityManager::instance->DespawnAllAbility();
    ObstacleManager::instance->DespawnAllObstacle();
    EnemyManager::instance->DespawnAllEnemy();
    TowerManager::instance->DespawnAllTower();
    LandingZoneManager::instance->DespawnAllLandingZone();
    BulletManager::instance->DespawnAllBullet();
    ExplosionManager::instance->DespawnAllExplosion();
    InfoObjectPresenter::instance->DespawnAllUI();
    OtherObjectManager::instance->DespawnAllObject();
}

// CreateMap comes first because the later steps read the map it makes. Landing zones are added to
// a list, so a field already laid out needs ClearField before this.
void LayOutField(int mapId, GameModeType mode) {
    MapController::instance->CreateMap(mapId, mode);
    MapController::instance->SetPosPaths();
    MainBaseSignalManager::instance->SpawnMainBaseSignals();
    ObstacleManager::instance->SpawnAllObstacle();
    LandingZoneManager::instance->SpawnAllLandingZone();
}

}  // namespace redoubt
