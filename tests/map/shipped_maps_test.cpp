/*
 * Loads the packaged configuration and checks, stage by stage in three game modes, that the enemy
 * waves can be carried out on their maps: the paths pass validation, each landing zone reaches the
 * base, and each enemy group names a line that exists and, for aircraft, ends in the right place.
 * A failed assertion leaves the check of that stage only, so the other stages still run.
 */
#include <gmock/gmock.h>

#include "config/loaded_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "config/tables/stage_config.h"
#include "engine/engine.h"
#include "map/model/map_data.h"
#include "map/routes/crawl.h"
#include "map/routes/map_routes.h"

namespace redoubt {
namespace {

void ExpectWavesFindTheirWay(GameModeType mode, int id, const auto* waves) {
    SCOPED_TRACE(EnumName(mode) + " map " + std::to_string(id));
    ASSERT_TRUE(waves);
    const MapData map = MapData::Load(id, mode);
    const GridPaths* preBaked = ConfigManager::GetPreBakedPaths(id, mode);
    const std::vector<Route> ground = CalculatePath(map, preBaked, true);
    // A zone without a way to the base gives no route, so equal counts mean that none is cut off.
    EXPECT_EQ(CalculatePathFromLandingZone(map, ground).size(), map.lLangingZones.size());

    const MapRoutes routes(map, preBaked);
    for (const auto& wave : waves->waveObjects) {
        for (const auto& group : wave.lGroupHaveEnemy) {
            const EnemyConfigItem* enemy = ConfigManager::GetConfig<EnemyConfig>().GetObj(group.unit_type);
            ASSERT_TRUE(enemy);
            const auto lines = enemy->IsAir() ? std::ssize(routes.lAircraftPaths) : std::ssize(routes.lPaths);
            // Lines count from 1, hence the subtraction below.
            ASSERT_TRUE(1 <= group.spawn_line && group.spawn_line <= lines) << "wave " << wave.wave;
            if (!enemy->IsAir()) continue;

            const Vec2i end = ConfigManager::GetAircraftPaths(id, mode)->at(group.spawn_line - 1).back();
            // A carrier has to end over a landing zone, other aircraft over a townhall.
            const bool isCarrier = enemy->type == ObjectType::enemy_carrier_aircraft;
            EXPECT_TRUE(isCarrier ? bool(map.GetLaningZoneContains(end)) : bool(map.GetTownhall(end)))
                << "wave " << wave.wave;
        }
    }
}

template <class Waves>
void ExpectEveryStage(GameModeType mode) {
    for (const StageConfigItem* row : ConfigManager::GetConfig<StageConfig>().GetAllStage(mode)) {
        ExpectWavesFindTheirWay(mode, row->stage, ConfigManager::GetConfig<Waves>().GetStage(row->stage));
    }
}

TEST(ShippedMaps, GiveEveryGroupOfEnemiesAWayToTheBase) {
    Engine engine;
    LoadPackagedConfig();
    ExpectEveryStage<EnemySpawnConfig>(GameModeType::normal);
    ExpectEveryStage<InfiniteModeEmenySpawnOrderConfig>(GameModeType::infinite);
    ExpectEveryStage<RandomModeEnemySpawnOrderConfig>(GameModeType::random);
}

}  // namespace
}  // namespace redoubt
