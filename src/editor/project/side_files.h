#pragma once

#include <string>

#include "config/map_layout_config.h"

// Two small JSON files beside the project. Loading throws when the file is missing or damaged.

namespace redoubt {

/// Tells a live preview in another process which map the editor has selected.
struct InterProcessCommunicationModel {
    static std::string FilePath();
    static void Save(const InterProcessCommunicationModel& model);
    static InterProcessCommunicationModel Load();

    int selectMap = 0;
};

/// What the generator made last, for replaying it.
struct LastRandomModel {
    static std::string FilePath();
    static void Save(const LastRandomModel& model);
    static LastRandomModel Load();

    Vec2i townhallCenter;
    Vec2i townhallDirection;
    GridPaths paths;
};

}  // namespace redoubt
