#pragma once

#include "engine/core/task.h"

namespace redoubt {

struct CheatStageModelItem;

/// Keeps one moment of each campaign stage in the player's data, so that a hard spot can be played again and again.
class CheatModelController {
public:
    /// Does nothing outside a campaign battle.
    static void SaveDataStage(int stage);
    /// Restarts the running battle and brings it to the saved moment, paused and with every dialog closed.
    /// Turrets and enemies follow within frames.
    static Task<> LoadDataStage(int stage);

    /// A missing snapshot is added, empty, unless `isIngoreCreateNew`.
    static CheatStageModelItem* GetStage(int stage, bool isIngoreCreateNew);
};

}  // namespace redoubt
