/*
 * Loads the waves and starting values of endless maps and works out how many enemies a wave
 * brings. Both modes share one in-memory wave type; a templated stored form adds the number of
 * group slots that a mode keeps in its data and is dropped again after reading. Counting a wave
 * combines three sources: the wave's own groups, the general rules, and the start values of the
 * map, which are looked up by the mode stamped on the wave.
 */
#include "config/tables/endless_spawn_configs.h"

#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/endless_general_config.h"
#include "config/tables/row_tools.h"

namespace redoubt {

namespace {

using Group = EndlessSpawnOrderConfigItem::EnemySpawnObject;
using Wave = EndlessSpawnOrderConfigItem::WaveObject;

/// A wave in the stored form of one mode.
template <GameModeType storedMode, int groupCount>
struct StoredWave : Wave, ConfigRecord {
    // The slots must exist before reading, because ReadOrWrite streams as many groups as the
    // vector holds and does not store their number.
    StoredWave() : Wave{.enemySpawnObjects = std::vector<Group>(groupCount), .mode = storedMode} {}
    explicit StoredWave(const Wave& wave) : Wave(wave) {}

    void ReadOrWrite(IFileStream& stream, int) override {
        stream.ReadOrWrite(wave);
        for (auto& [unit, count, line, firstAt, delay] : enemySpawnObjects)
            stream.ReadOrWrite(unit, count, line, firstAt, delay);

        // The kind alone decides here: a group that names a unit stays in the list even when its
        // count is 0.
        if (stream.IsReading()) lGroupHaveEnemy = SlotsInUse(enemySpawnObjects, &Group::unit_type, ObjectIndex::none);
    }
};

// Works on copies in the stored form, since a plain wave cannot stream itself. Assigning them back
// after a read keeps just the plain wave part, including the mode and the list of groups in use; a
// write leaves the row's waves as they were.
template <class Stored>
void ReadOrWriteRow(EndlessSpawnOrderConfigItem& row, IFileStream& stream) {
    std::vector<Stored> waves(row.waveObjects.begin(), row.waveObjects.end());
    stream.ReadOrWrite(row.stage, waves, row.output_csv_data);
    if (stream.IsReading()) row.waveObjects.assign(waves.begin(), waves.end());
}

const EndlessSpawnOrderConfigItem& RequiredMap(const EndlessSpawnOrderConfigItem* row, int stage) {
    return Required(row, "endless map {} has no waves", stage);
}

}  // namespace

void EndlessSpawnInitConfigItem::InitObject::ReadOrWrite(IFileStream& stream, int) {
    stream.ReadOrWrite(unit_type, unit_num_init, unit_num_add, spawn_enemy_delay_time_init,
                       spawn_enemy_delay_time_decrease, spawn_enemy_delay_time_min);
}

void EndlessSpawnInitConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(stage, init_objects);
}

const EndlessSpawnInitConfigItem::InitObject* EndlessSpawnInitConfigItem::GetInitObject(ObjectIndex unit) const {
    return FindBy(init_objects, &InitObject::unit_type, unit);
}

const EndlessSpawnInitConfig& EndlessSpawnInitConfig::Of(GameModeType mode) {
    if (mode == GameModeType::random) return ConfigManager::GetConfig<RandomModeEnemySpawnInitConfig>();
    return ConfigManager::GetConfig<InfiniteModeEnemySpawnInitConfig>();
}

// Kinds keep the order in which they first appear, so groups of kinds A, B, A give A, B.
std::vector<ObjectIndex> Wave::GetObjectIndexs() const {
    std::vector<ObjectIndex> kinds;
    for (const Group& group : lGroupHaveEnemy) {
        if (std::ranges::count(kinds, group.unit_type) == 0) kinds.push_back(group.unit_type);
    }
    return kinds;
}

// Picks each group's size from the first source that applies: the wave table, then the size the
// loop imposes, then growth from a start size. Start values are required only in the last case,
// and a kind missing from a count map that is consulted there throws std::out_of_range.
int Wave::GetAmountAllEnemy(const EndlessGeneralConfigItem& rules, int stage, const CountByUnit& amountSpawnByType,
                            int runWave, int loop, const CountByUnit& amountStartByType) const {
    const auto sizeOf = [&](const Group& group) {
        if (rules.IsApplyAmountFromCfg(runWave)) return group.unit_num;

        const ObjectIndex unit = group.unit_type;
        const int imposed = rules.GetAdjustAmountUnit_2(runWave, loop);
        if (imposed != -1 && rules.IsAdjustAmountUnit_2(unit)) return imposed;

        const auto& starts =
            Required(EndlessSpawnInitConfig::Of(mode).GetStage(stage), "endless map {} has no start values", stage);
        const auto& init =
            Required(starts.GetInitObject(unit), "endless map {} has no start values for {}", stage, EnumName(unit));
        // When the early waves come from the table, growth continues from the size the caller
        // recorded instead of the configured start. Starting at 5 with 2 more each time, a kind
        // that has come 3 times brings 11.
        const int start = rules.IsUsedAmountFromCfg() ? amountStartByType.at(unit) : init.unit_num_init;
        return init.GetAdjustAmountUnit_1(amountSpawnByType.at(unit), start);
    };

    int amount = 0;
    for (const Group& group : lGroupHaveEnemy) amount += AutoPlay::GroupSize(sizeOf(group));
    return amount;
}

const Wave* EndlessSpawnOrderConfigItem::GetWave(int wave) const {
    return FindBy(waveObjects, &Wave::wave, wave);
}

int EndlessSpawnOrderConfigItem::AmountLine() const {
    int highest = 1;
    for (const Wave& wave : waveObjects) {
        for (const Group& group : wave.lGroupHaveEnemy) highest = std::max(highest, group.spawn_line);
    }
    return highest;
}

// Searches from the back in stored order, not by wave number. If that wave has several groups of
// the unit, the first one is returned, as a copy.
Group EndlessSpawnOrderConfigItem::LastGroupOf(ObjectIndex unit) const {
    for (const Wave& wave : std::views::reverse(waveObjects)) {
        if (const Group* group = FindBy(wave.lGroupHaveEnemy, &Group::unit_type, unit)) return *group;
    }
    return {};
}

void InfiniteModeEmenySpawnOrderConfigItem::ReadOrWrite(IFileStream& stream) {
    ReadOrWriteRow<StoredWave<GameModeType::infinite, GROUP_ENEMY_COUNT>>(*this, stream);
}

void RandomModeEnemySpawnOrderConfigItem::ReadOrWrite(IFileStream& stream) {
    ReadOrWriteRow<StoredWave<GameModeType::random, GROUP_ENEMY_COUNT>>(*this, stream);
}

// Counts from 1 up to the number of waves, so the waves must be numbered without gaps: a missing
// number reached before the first tank throws.
int InfiniteModeEmenySpawnOrderConfig::GetMinWaveHaveTank(int stage) const {
    const EndlessSpawnOrderConfigItem& row = RequiredMap(GetStage(stage), stage);
    for (int number = 1; number <= row.GetMaxWave(); ++number) {
        const Wave& wave = Required(row.GetWave(number), "endless map {} has no wave {}", stage, number);
        if (std::ranges::any_of(wave.lGroupHaveEnemy, IsTank, &Group::unit_type)) return number;
    }
    return -1;
}

// A missing map throws, while a missing wave gives a null pointer that the caller has to check.
const Wave* RandomModeEnemySpawnOrderConfig::GetEnemySpawnObjects(int stage, int wave) const {
    return RequiredMap(GetStage(stage), stage).GetWave(wave);
}

}  // namespace redoubt
