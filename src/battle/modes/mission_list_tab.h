#pragma once

#include "config/enums/modes.h"
#include "engine/core/global.h"

namespace redoubt {

/// The tab on which the menu's list of modes opens. An endless battle leaves it on its own.
struct MissionListTab {
    static void Select(GameModeType mode) { *indexTab = static_cast<int>(mode); }

    /// 0 stages, 1 infinite, 2 random.
    inline static Global<int> indexTab{0};
};

}  // namespace redoubt
