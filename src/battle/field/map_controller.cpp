/*
 * Builds the battle's map for a stage and mode, then keeps its model and its picture in step.
 * CreateMap has to come first, since the other map methods read the optional mapData without
 * testing it. The position lists are a snapshot that SetPosPaths takes; destroying an obstacle
 * later does not touch them.
 */
#include "battle/field/map_controller.h"

#include <algorithm>

#include "battle/combat/erase_first.h"
#include "battle/combat/sorting_layers.h"
#include "battle/field/battle_camera.h"
#include "config/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "map/tiles/map_view.h"
#include "online/vendors/crash_reporter.h"

namespace redoubt {

void MapController::Awake() {
    SceneSingleton::Awake();
    view.tilemapLandingZone->sortingLayer = SortingLayerGame::Overlay_landing_zone;
    view.tilemapMainBase->sortingLayer = SortingLayerGame::Overlay_base;
}

void MapController::OnDestroy() {
    // Takes back the stage that CreateMap set, so that it does not outlive this scene.
    LandingZoneData::battleStage->reset();
    SceneSingleton::OnDestroy();
}

void MapController::CreateMap(int id, GameModeType mode) {
    mapId = id;
    gameModeType = mode;
    *LandingZoneData::battleStage = id;
    // The model is loaded first because the picture and the routes are made from it. A throw on
    // the way undoes nothing: if the routes fail, mapData is already the new map while routes
    // still holds the former ones.
    try {
        mapData = MapData::Load(id, mode);
        BattleCamera::FitToMap();
        view.Show(*mapData, ConfigManager::GetMapTheme(id, mode));
        routes = MapRoutes(*mapData, ConfigManager::GetPreBakedPaths(id, mode));
    } catch (const std::exception& error) {
        CrashReporter& crashes = Port<CrashReporter>::Get();
        crashes.SetCustomKey("type_custome", "create map");
        crashes.Log(error.what());
        Log::Error("the map could not be made: {}", error.what());
        throw;
    }
}

void MapController::SetPosPaths() {
    posPaths.clear();
    posEmptyGround.clear();
    for (Vec2i cell : mapData->Bounds().Cells()) {
        const int family = mapData->FamilyAt(cell);
        if (family == TileCode::PATH) posPaths.push_back(mapData->ArrToWorldPos(cell));
        if (family == TileCode::GROUND) posEmptyGround.push_back(mapData->ArrToWorldPos(cell));
    }
}

void MapController::RemovePosEmptyGround(Vec2 pos) {
    EraseFirst(posEmptyGround, pos);
}

void MapController::DestroyAnObstacle(Vec2i cell) {
    mapData->DestroyAnObstacle(cell);
    view.RefreshTile(*mapData, cell);
}

void MapController::DestroyAnBigObstacle(Vec2i cell) {
    const MapBigObstacleData* square = mapData->GetBigObstacleContains(cell);
    // Any cell of the square will do; one that lies in no big obstacle changes nothing.
    if (!square) return;
    for (Vec2i part : square->Cells()) DestroyAnObstacle(part);
}

}  // namespace redoubt
