#pragma once

#include <map>
#include <vector>

#include "config/enums/modes.h"
#include "config/enums/objects.h"

namespace redoubt {

struct EndlessGeneralConfigItem;
struct EndlessSpawnOrderConfigItem;

/// What an endless run has to know to go on from a wave that it has not played up to.
struct WaveJump {
    using CountByUnit = std::map<ObjectIndex, int>;

    /// The row of the table that stands for the wave.
    int configWave = 0;
    int amountLoop = 0;
    /// How often each kind has come; and the same as it stood at the waves that the run will repeat.
    CountByUnit counts;
    std::map<int, CountByUnit> saved;
};

/// One endless map's rows, from which any wave's state is worked out.
struct EndlessHistory {
    /// Throws for a wave that the table lacks, and for a loop without waves.
    WaveJump JumpTo(int wave) const;

    GameModeType mode;
    const EndlessGeneralConfigItem& rules;
    const EndlessSpawnOrderConfigItem& order;
    std::vector<ObjectIndex> allEnemies;
};

/// Starts that wave in the running battle, of any mode. If it throws, the battle is as it was.
void JumpToWave(int wave);

}  // namespace redoubt
