/*
 * Loads the waves of campaign stages and answers queries by stage, wave and line. Reading a wave
 * also builds the list of groups in use, from which the enemy totals are counted; the line lookup
 * searches the full slot array instead.
 */
#include "config/tables/enemy_spawn_config.h"

#include "config/developer_switches.h"
#include "config/tables/row_tools.h"

namespace redoubt {

namespace {

using Group = EnemySpawnConfigItem::EnemySpawnObject;
using Wave = EnemySpawnConfigItem::WaveObject;

const EnemySpawnConfigItem& WavesOf(const EnemySpawnConfig& table, int stage) {
    return Required(table.GetStage(stage), "stage {} has no waves", stage);
}

}  // namespace

void Wave::ReadOrWrite(IFileStream& stream, int) {
    stream.ReadOrWrite(wave);
    for (Group& group : enemySpawnObjects) {
        stream.ReadOrWrite(group.unit_type, group.spawn_line, group.unit_num, group.spawn_time_first_enemy,
                           group.spawn_enemy_delay_time, group.star_type, group.unit_hp_increase,
                           group.unit_hp_decrease, group.unit_move_speed_increase, group.unit_move_speed_decrease);
    }

    if (!stream.IsReading()) return;
    lGroupHaveEnemy = SlotsWhere(enemySpawnObjects, [](const Group& group) {
        return group.unit_type != ObjectIndex::none && group.unit_num >= 1;
    });
}

int Wave::GetAmountEnemy() const {
    int amount = 0;
    for (const Group& group : lGroupHaveEnemy) amount += AutoPlay::GroupSize(group.unit_num);
    return amount;
}

// Merges groups of the same kind, so 4 and 6 of one unit give 10. Unlike GetAmountEnemy, it takes
// the configured counts even during auto-play.
OrderedMap<ObjectIndex, int> Wave::GetTotalEachEnemyOnWave() const {
    OrderedMap<ObjectIndex, int> totals;
    for (const Group& group : lGroupHaveEnemy) totals[group.unit_type] += group.unit_num;
    return totals;
}

void EnemySpawnConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(stage, waveObjects);
}

const Wave* EnemySpawnConfigItem::GetWave(int wave) const {
    return FindBy(waveObjects, &Wave::wave, wave);
}

int EnemySpawnConfigItem::GetMaxWave() const {
    // Without waves the index wraps round to a huge value, which at() rejects by throwing. The
    // number can differ from GetAmountWave when the numbering has gaps.
    return waveObjects.at(waveObjects.size() - 1).wave;
}

// An unknown stage throws, but an unknown wave gives null; the line lookup below turns that null
// into its own error.
const Wave* EnemySpawnConfig::GetEnemySpawnObjects(int stage, int wave) const {
    return WavesOf(*this, stage).GetWave(wave);
}

Group EnemySpawnConfig::GetEnemySpawnObjectsWithLine(int stage, int wave, int line) const {
    const Wave& found = Required(GetEnemySpawnObjects(stage, wave), "stage {} has no wave {}", stage, wave);
    // Slots left out of lGroupHaveEnemy count here, so the result may hold no units.
    const Group* group = FindBy(found.enemySpawnObjects, &Group::spawn_line, line);
    return group ? *group : Group{};
}

int EnemySpawnConfig::GetAmountWave(int stage) const {
    return WavesOf(*this, stage).GetAmountWave();
}

}  // namespace redoubt
