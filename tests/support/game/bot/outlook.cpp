/*
 * Forecasts the enemies of the present wave and the next two as threats, each a file on one lane
 * with its count, strength, spacing and weight. An update reads the waves from the stage's table
 * or from the endless mode, splits ground groups over the forks of their road, and adds the troops
 * that carriers may land. Threats are rebuilt each time, while lanes pile up and are referred to
 * by index. The same lanes serve to predict where a living enemy will be.
 */
#include "support/game/bot/outlook.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/field/landing_zone_manager.h"
#include "battle/field/map_controller.h"
#include "battle/modes/endless/game_play_endless_manager.h"
#include "config/config_manager.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"

namespace redoubt {
namespace {

/// Of the present wave and those after it.
constexpr double waveWeights[] = {1, 0.6, 0.2};
/// The share of a carrier's troops that the bot expects to get out.
constexpr double landingShare = 0.5;

const EnemyConfigItem& RowOf(ObjectIndex unit) {
    return *ConfigManager::GetConfig<EnemyConfig>().GetObj(unit);
}

std::vector<EnemyGroup> StageWave(int wave) {
    std::vector<EnemyGroup> groups;
    const auto* row = ConfigManager::GetConfig<EnemySpawnConfig>().GetStage(*GamePlayManager::stage)->GetWave(wave);
    // Past the last wave there is no row, so the forecast just gets shorter near the end of a
    // stage.
    if (!row) return groups;
    for (const auto& group : row->lGroupHaveEnemy) {
        groups.push_back({.unit_type = group.unit_type,
                          .spawn_line = group.spawn_line,
                          .spawn_enemy_delay_time = group.spawn_enemy_delay_time,
                          .unit_num = group.unit_num,
                          .inputHp = RowOf(group.unit_type).hp_init * group.unit_hp_increase,
                          .moveSpeed = RowOf(group.unit_type).move_speed * group.unit_move_speed_increase});
    }
    return groups;
}

std::vector<EnemyGroup> EndlessWave(const EndlessWaves& waves, int configWave) {
    std::vector<EnemyGroup> groups;
    // Checked first, so that groups are not asked for beyond the last configured wave.
    if (configWave > waves.LastConfigWave()) return groups;
    for (const auto& group : waves.GroupsOf(configWave)) {
        groups.push_back({.unit_type = group.unit_type,
                          .spawn_line = group.spawn_line,
                          .spawn_enemy_delay_time = waves.GetSpawnEnemyDelayTime(group),
                          .unit_num = waves.GetUnitNum(group),
                          .inputHp = waves.GetValHp(RowOf(group.unit_type)),
                          .moveSpeed = waves.GetSpeedEnemy(RowOf(group.unit_type))});
    }
    return groups;
}

std::vector<Vec2> EvenSteps(const Route& route) {
    std::vector<Vec2> points;
    float along = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Vec2 from = route[i - 1].position, to = route[i].position;
        const float length = Distance(from, to);
        // What is left of a step carries over the bend, which keeps the spacing even. On a segment
        // of 1.2 tiles the points lie at 0, 0.5 and 1, and the next segment starts at 0.3. A
        // segment of no length adds no point, so nothing is divided by zero.
        for (; along < length; along += Lane::step) points.push_back(Lerp(from, to, along / length));
        along -= length;
    }
    return points;
}

}  // namespace

void Outlook::Update() {
    const GamePlayManager& battle = *GamePlayManager::instance;
    // Null outside the endless mode, which selects the stage's table below.
    const auto* endless = dynamic_cast<const GamePlayEndlessManager*>(&battle);
    threats.clear();
    // The wave number moves on with the weights: in wave 7, waves 7, 8 and 9 weigh 1, 0.6 and 0.2.
    for (int wave = battle.waveCurrent.Get(); double weight : waveWeights) {
        for (const EnemyGroup& group : endless ? EndlessWave(endless->waves, wave) : StageWave(wave))
            Expect(group, weight);
        ++wave;
    }
}

void Outlook::Expect(const EnemyGroup& group, double weight) {
    const MapRoutes& routes = MapController::instance->routes;
    // The lane 0 is only a placeholder, set once the route is known.
    Threat threat{
        0, static_cast<double>(group.unit_num), group.inputHp, group.moveSpeed, group.spawn_enemy_delay_time, weight};
    const EnemyConfigItem& unit = RowOf(group.unit_type);
    // Spawn lines of the ground count from 1, the paths from 0.
    if (!unit.IsAir()) return Spread(routes.lPaths.at(group.spawn_line - 1).path, threat);

    const Route& airway = routes.GetAircraftPath(group.spawn_line);
    threat.lane = LaneOf(airway, true);
    threats.push_back(threat);
    // Troops land only if the airway ends at a landing zone, and they walk on from there by the
    // zone's own paths.
    const LandingZoneObject* zone = LandingZoneManager::instance->GetLandingZone(airway.back().position);
    if (!zone) return;
    for (const auto& troops : unit.lGroupHaveEnemy) {
        const EnemyConfigItem& trooper = RowOf(troops.index);
        // Two carriers with 6 troops each make a file of 12. In the next wave it weighs 0.6 * 0.5
        // = 0.3, as only some are expected to get out.
        Spread(zone->paths, {0, threat.count * troops.unit_max_num, trooper.hp_init, trooper.move_speed,
                             troops.spawn_enemy_delay_time, weight * landingShare});
    }
}

// A file takes the forks of its road in turn, and each of them must be held.
void Outlook::Spread(const std::vector<Route>& routes, Threat threat) {
    const auto forks = static_cast<double>(routes.size());
    // Five enemies at an interval of 1 over two forks become 2.5 at an interval of 2 on each. The
    // count does not fall below 1, so a small group still weighs on every fork it might take.
    threat.count = std::max(threat.count / forks, 1.0);
    threat.interval *= forks;
    for (const Route& route : routes) {
        threat.lane = LaneOf(route, false);
        threats.push_back(threat);
    }
}

std::size_t Outlook::LaneOf(const Route& route, bool isAir) {
    // Routes are told apart by address, not by content, so they must stay in place while the
    // outlook is used. Each is cut into points once. An index stays valid when the vector grows,
    // which a pointer to a lane would not.
    const auto index = static_cast<std::size_t>(std::ranges::find(lanes, &route, &Lane::route) - lanes.begin());
    if (index == lanes.size()) lanes.push_back({&route, isAir, EvenSteps(route)});
    return index;
}

// Finds the enemy's place on each lane of its kind by its distance from the base, and takes the
// lane whose point there is nearest to it. With no such lane, the present position is returned.
Vec2 Outlook::Foresee(const EnemyObject& enemy, float seconds) const {
    const auto ahead = static_cast<std::size_t>(enemy.GetSpeed() * seconds / Lane::step);
    Vec2 foreseen = enemy.Position();
    float nearest = std::numeric_limits<float>::max();
    for (const Lane& lane : lanes) {
        // The last steps are in the base's door, where nothing can be placed.
        const auto left = static_cast<std::size_t>(enemy.rangeWithMainBase / Lane::step) + 1;
        const std::size_t size = lane.points.size(), doorway = 3;
        if (lane.isAir != enemy.IsAir() || size <= doorway) continue;
        // Counted back from the end: 6 tiles from the base are 13 steps, so on a lane of 40 points
        // the enemy is at 27. At a speed of 1.5 it makes 9 steps in 3 seconds and will be at 36,
        // within the limit of 37. Since at least one step is left, the index stays inside the
        // lane.
        const std::size_t now = size - std::min(left, size);
        if (const float distance = Distance(lane.points[now], enemy.Position()); distance < nearest) {
            nearest = distance;
            foreseen = lane.points[std::min(now + ahead, size - doorway)];
        }
    }
    return foreseen;
}

}  // namespace redoubt
