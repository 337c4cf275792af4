#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "config/files/config_folders.h"
#include "config/map_layout_config.h"

namespace redoubt {

/// The maps of the three modes, the older copies that the map editor compares them with, and their files.
/// Reading appends to a set; bad data throws `DataError`. Folders are absolute paths.
class MapLayoutReadWriteManager {
public:
    /// A value that is no mode gives the campaign's set.
    MapLayoutConfig& GetMapLayoutConfig(GameModeType mode, bool isOldData = false);

    void ReadMapLayout_device(const std::string& folder = PackagedConfigFolder());
    void WriteMapLayout_device(const std::string& folder = PackagedConfigFolder());

    /// From the text sources. An old copy that is not there is skipped.
    void ReadMapLayout_editor(bool isLoadOldData, const std::string& folder = EditorConfigFolder());
    void ReadMapLayout_standalone(bool isLoadOldData) { ReadMapLayout_editor(isLoadOldData, PackagedConfigFolder()); }

    /// The text form, which content/README.md describes. An error begins "line 7, column 3: ".
    static void LoadFromTextFile(std::string_view text, MapLayoutConfig& mapLayout);
    static void SaveToTextFile(std::ostream& writer, const MapLayoutConfig& mapLayout);

    /// The packaged form: nothing but little-endian int32.
    static void LoadFromBinary(BinaryReader& reader, MapLayoutConfig& mapLayout);
    static void SaveToBinary(BinaryWriter& writer, const MapLayoutConfig& mapLayout);

    /// "tilemap_layout_infinite_mode": a set's file name without its extension.
    static std::string FileStem(GameModeType mode);

    MapLayoutConfig mapLayoutConfig;
    MapLayoutConfig mapLayoutConfigInfinite;
    MapLayoutConfig mapLayoutConfigRandom;
    MapLayoutConfig mapOldLayoutConfig;
    MapLayoutConfig mapOldLayoutConfigInfinite;
    MapLayoutConfig mapOldLayoutConfigRandom;
};

}  // namespace redoubt
