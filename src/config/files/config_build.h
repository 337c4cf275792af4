#pragma once

#include <string>
#include <string_view>

#include "config/files/config_folders.h"

namespace redoubt {

/// Absolute paths.
struct ConfigBuildFolders {
    std::string tables = EditorConfigFolder();
    std::string maps = EditorConfigFolder();
    std::string packaged = PackagedConfigFolder();
};

/// Reads every source, then replaces the packaged folder: by the binary files, or with `isWindows` by the sources as
/// they are. A faulty source throws `DataError` with its file, row and column, and leaves the packaged folder alone.
///
/// It is stricter than the readers, and refuses what they would silently drop or leave unfilled.
void PrepareConfigForBuild(bool isWindows, const ConfigBuildFolders& folders = {});

/// The readers stop at a blank line. This throws `DataError`, naming the file, if that would drop anything.
void RefuseTextAfterBlankLine(const std::string& path, std::string_view text);

}  // namespace redoubt
