#pragma once

#include <map>

#include "config/base_config.h"
#include "config/enums/modes.h"
#include "config/enums/objects.h"

namespace redoubt {

struct EndlessGeneralConfigItem;

/// The values from which the groups of one endless map grow by themselves.
struct EndlessSpawnInitConfigItem : BaseConfigItem {
    struct InitObject : ConfigRecord {
        void ReadOrWrite(IFileStream& stream, int version) override;

        /// The size of a group whose kind has come `amountSpawn` times since it was `unitStart` strong.
        int GetAdjustAmountUnit_1(int amountSpawn, int unitStart) const {
            return unitStart + amountSpawn * unit_num_add;
        }

        ObjectIndex unit_type{};
        int unit_num_init = 0;
        int unit_num_add = 0;
        float spawn_enemy_delay_time_init = 0;
        float spawn_enemy_delay_time_decrease = 0;
        float spawn_enemy_delay_time_min = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    const InitObject* GetInitObject(ObjectIndex unit) const;

    int stage = 0;
    std::vector<InitObject> init_objects;
};

using InfiniteModeEnemySpawnInitConfigItem = EndlessSpawnInitConfigItem;
using RandomModeEnemySpawnInitConfigItem = EndlessSpawnInitConfigItem;

class EndlessSpawnInitConfig : public BaseConfig<EndlessSpawnInitConfigItem> {
public:
    /// The random mode's table for that mode, else the infinite mode's.
    static const EndlessSpawnInitConfig& Of(GameModeType mode);

    const EndlessSpawnInitConfigItem* GetStage(int stage) const {
        return First(&EndlessSpawnInitConfigItem::stage, stage);
    }
};

class InfiniteModeEnemySpawnInitConfig : public EndlessSpawnInitConfig {};
class RandomModeEnemySpawnInitConfig : public EndlessSpawnInitConfig {};

/// The configured waves of one endless map. The two modes differ only in the number of groups that a wave stores.
struct EndlessSpawnOrderConfigItem : BaseConfigItem {
    using CountByUnit = std::map<ObjectIndex, int>;

    struct EnemySpawnObject {
        ObjectIndex unit_type{};
        int unit_num = 0;
        /// The entry, or for aircraft the airway, counted from 1.
        int spawn_line = 0;
        float spawn_time_first_enemy = 0;
        float spawn_enemy_delay_time = 0;
    };

    struct WaveObject {
        const std::vector<EnemySpawnObject>& GetAllGroupEnemy() const { return lGroupHaveEnemy; }
        /// The wave's kinds of enemy, each once.
        std::vector<ObjectIndex> GetObjectIndexs() const;

        /// How many enemies this wave brings when a run on map `stage` plays it as its wave `runWave`, in loop `loop`.
        /// The two maps say how often each kind has come and from what size it grows. One a group during auto-play.
        int GetAmountAllEnemy(const EndlessGeneralConfigItem& rules, int stage, const CountByUnit& amountSpawnByType,
                              int runWave, int loop, const CountByUnit& amountStartByType) const;

        int wave = 0;
        std::vector<EnemySpawnObject> enemySpawnObjects;

        GameModeType mode{};
        /// The groups that name a kind.
        std::vector<EnemySpawnObject> lGroupHaveEnemy;
    };

    bool IsEnable() const { return output_csv_data == OutputCsvData::output; }
    const WaveObject* GetWave(int wave) const;
    int GetMaxWave() const { return static_cast<int>(waveObjects.size()); }
    /// The highest line that a group uses, and at least 1.
    int AmountLine() const;
    /// Of the unit's group in the last wave that has one; 0 when none has.
    int GetAmountUnitLast(ObjectIndex unit) const { return LastGroupOf(unit).unit_num; }
    float GetDelayTimeLast(ObjectIndex unit) const { return LastGroupOf(unit).spawn_enemy_delay_time; }

    int stage = 0;
    std::vector<WaveObject> waveObjects;
    OutputCsvData output_csv_data{};

private:
    EnemySpawnObject LastGroupOf(ObjectIndex unit) const;
};

struct InfiniteModeEmenySpawnOrderConfigItem : EndlessSpawnOrderConfigItem {
    static constexpr int GROUP_ENEMY_COUNT = 9;
    void ReadOrWrite(IFileStream& stream) override;
};

struct RandomModeEnemySpawnOrderConfigItem : EndlessSpawnOrderConfigItem {
    static constexpr int GROUP_ENEMY_COUNT = 6;
    void ReadOrWrite(IFileStream& stream) override;
};

class InfiniteModeEmenySpawnOrderConfig : public BaseConfig<InfiniteModeEmenySpawnOrderConfigItem> {
public:
    const InfiniteModeEmenySpawnOrderConfigItem* GetStage(int stage) const {
        return First(&EndlessSpawnOrderConfigItem::stage, stage);
    }
    /// The enabled rows.
    Rows GetStages() const { return All(&EndlessSpawnOrderConfigItem::IsEnable); }
    /// The first wave with a tank, or -1. Throws `std::out_of_range` for a map without a row.
    int GetMinWaveHaveTank(int stage) const;
};

class RandomModeEnemySpawnOrderConfig : public BaseConfig<RandomModeEnemySpawnOrderConfigItem> {
public:
    const RandomModeEnemySpawnOrderConfigItem* GetStage(int stage) const {
        return First(&EndlessSpawnOrderConfigItem::stage, stage);
    }
    /// Throws `std::out_of_range` for a map without a row.
    const EndlessSpawnOrderConfigItem::WaveObject* GetEnemySpawnObjects(int stage, int wave) const;
};

}  // namespace redoubt
