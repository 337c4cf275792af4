#pragma once

#include <map>
#include <vector>

#include "config/tables/endless_general_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "engine/core/observable.h"

namespace redoubt {

struct EnemyConfigItem;

/// The arithmetic of an endless run, which replays the rows of a table and makes each pass harder.
///
/// Two wave numbers run side by side. The *config wave* is the row being played, and jumps back at the table's end.
/// The *displayed wave* only grows; it is what the player sees and what every rule of growth reads.
class EndlessWaves {
public:
    using CountByUnit = std::map<ObjectIndex, int>;
    using Group = EndlessSpawnOrderConfigItem::EnemySpawnObject;

    /// Keeps copies of one map's rows, since the developers' tools reload the tables in mid-battle.
    void SetTables(const EndlessGeneralConfigItem& general, const EndlessSpawnOrderConfigItem& order,
                   const EndlessSpawnInitConfigItem& init);
    /// Back to the first wave.
    void Reset();

    /// The config wave after which the run jumps back, and the one that it jumps to.
    int LastConfigWave() const;
    int FirstRepeatedWave() const { return rules.wave_used_to_repeat_for_next_wave_min; }
    /// Throws for a row that the table lacks.
    const std::vector<Group>& GroupsOf(int configWave) const;

    /// Before a wave is counted or spawned: keeps the appearances for a later repeat, or brings the kept ones back.
    void BeginWave();
    /// 1 once the wave has been spawned, which makes its kinds more numerous next time; -1 takes that back.
    void CountAppearances(int configWave, int change);
    /// The wave has been cleared.
    void NextLoopWave();

    /// How many enemies the config wave brings, as the sizes of its groups add up.
    int GetAmountAllEnemy(int configWave) const;
    int GetUnitNum(const Group& group) const;
    float GetSpawnEnemyDelayTime(const Group& group) const;
    double GetValHp(const EnemyConfigItem& enemy) const;
    double GetSpeedEnemy(const EnemyConfigItem& enemy) const;
    int GetAmountStar() const;
    /// Where groups grow from the table's last ones, those count as a first appearance.
    int Appearances(ObjectIndex unit) const;

    Observable<int> displayedWave{1};
    /// The passes of the repeating rows that have begun.
    int amountLoopWave = 0;
    /// How many grown waves each kind has been in; see `Appearances` for one that is not listed.
    CountByUnit dictAmountSpawn;
    /// Those counts as they stood, by displayed wave, in the last loop before the run repeats itself.
    std::map<int, CountByUnit> dictAmountSpawnSave;

private:
    struct HpGrowth {
        double multiplier = 1;
        double addition = 0;
    };

    HpGrowth GetStatInscreaseHp(double baseHp) const;
    double GetStatInscreaseSpeed(double baseSpeed) const;
    const EndlessSpawnInitConfigItem::InitObject& InitOf(ObjectIndex unit) const;
    const EndlessSpawnOrderConfigItem::WaveObject& RowOf(int configWave) const;

    EndlessGeneralConfigItem rules;
    /// The two modes' rows differ only in how they are read, so either serves as the copy.
    InfiniteModeEmenySpawnOrderConfigItem enemyCfg;
    EndlessSpawnInitConfigItem inits;
    bool isHave2Line = false;
};

}  // namespace redoubt
