#pragma once

#include <string>

#include "framework/utils/files.h"

namespace redoubt {

/// Where the game finds its tables and maps.
inline std::string PackagedConfigFolder() {
    return StaticUtils::GetStreamingFullPath("GameConfig");
}

/// Where the developers' tools look for the sources unless told otherwise: beside the data folder.
inline std::string EditorConfigFolder() {
    return StaticUtils::ToFriendlyPath(StaticUtils::GetAbsolutePath("../GameConfig"));
}

}  // namespace redoubt
