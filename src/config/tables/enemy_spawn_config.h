#pragma once

#include <array>

#include "config/base_config.h"
#include "config/enums/objects.h"
#include "engine/core/ordered_map.h"

namespace redoubt {

/// The waves of one campaign stage.
struct EnemySpawnConfigItem : BaseConfigItem {
    static constexpr int GROUP_ENEMY_COUNT = 9;

    /// A file of enemies of one kind that enter on one line.
    struct EnemySpawnObject {
        ObjectIndex unit_type{};
        /// The entry, or for aircraft the airway, counted from 1.
        int spawn_line = 0;
        int unit_num = 0;
        float spawn_time_first_enemy = 0;
        float spawn_enemy_delay_time = 0;
        int star_type = 0;
        float unit_hp_increase = 0;
        float unit_hp_decrease = 0;
        double unit_move_speed_increase = 0;
        double unit_move_speed_decrease = 0;
    };

    struct WaveObject : ConfigRecord {
        void ReadOrWrite(IFileStream& stream, int version) override;

        const std::vector<EnemySpawnObject>& GetAllGroupEnemy() const { return lGroupHaveEnemy; }
        EnemySpawnObject GetEnemySpawnObject(int i) const { return enemySpawnObjects.at(static_cast<std::size_t>(i)); }
        /// The units of the whole wave; one a group during auto-play.
        int GetAmountEnemy() const;
        int GetAmountEnemy(int i) const { return GetEnemySpawnObject(i).unit_num; }
        OrderedMap<ObjectIndex, int> GetTotalEachEnemyOnWave() const;

        int wave = 0;
        std::array<EnemySpawnObject, GROUP_ENEMY_COUNT> enemySpawnObjects;

        /// The groups that name a kind and hold at least one unit.
        std::vector<EnemySpawnObject> lGroupHaveEnemy;
    };

    void ReadOrWrite(IFileStream& stream) override;

    const WaveObject* GetWave(int wave) const;
    int GetAmountWave() const { return static_cast<int>(waveObjects.size()); }
    /// The number that the last wave bears. Throws when there is no wave.
    int GetMaxWave() const;

    int stage = 0;
    std::vector<WaveObject> waveObjects;
};

/// The queries that need a stage or a wave throw `std::out_of_range` without it.
class EnemySpawnConfig : public BaseConfig<EnemySpawnConfigItem> {
public:
    const EnemySpawnConfigItem* GetStage(int stage) const { return First(&EnemySpawnConfigItem::stage, stage); }
    const EnemySpawnConfigItem::WaveObject* GetEnemySpawnObjects(int stage, int wave) const;
    /// The wave's first group on that line, empty ones included; all zero when there is none.
    EnemySpawnConfigItem::EnemySpawnObject GetEnemySpawnObjectsWithLine(int stage, int wave, int line) const;
    int GetAmountWave(int stage) const;
};

}  // namespace redoubt
