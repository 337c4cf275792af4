/*
 * Matches each game mode with its set of maps and its file name, and hands the contents to the
 * binary or text converter. The loops go through the modes, and FileStem gives both forms the same
 * base name.
 */
#include "config/files/map_layout_read_write_manager.h"

#include "engine/core/enum_names.h"

namespace redoubt {

namespace {

void ReadTextInto(MapLayoutConfig& maps, const std::string& path) {
    try {
        MapLayoutReadWriteManager::LoadFromTextFile(StaticUtils::ReadTextFile(path, true), maps);
    } catch (const DataError& error) {
        throw DataError(path + ": " + error.what());
    }
}

}  // namespace

// Returns a reference to the member itself, so the loaders fill the manager's own set.
MapLayoutConfig& MapLayoutReadWriteManager::GetMapLayoutConfig(GameModeType mode, bool isOldData) {
    switch (mode) {
        case GameModeType::infinite: return isOldData ? mapOldLayoutConfigInfinite : mapLayoutConfigInfinite;
        case GameModeType::random: return isOldData ? mapOldLayoutConfigRandom : mapLayoutConfigRandom;
        default: return isOldData ? mapOldLayoutConfig : mapLayoutConfig;
    }
}

// The enumerator's name is part of the file name, so renaming a mode also changes which files are
// looked for.
std::string MapLayoutReadWriteManager::FileStem(GameModeType mode) {
    return mode == GameModeType::normal ? "tilemap_layout" : "tilemap_layout_" + EnumName(mode) + "_mode";
}

void MapLayoutReadWriteManager::ReadMapLayout_device(const std::string& folder) {
    for (GameModeType mode : enumValues<GameModeType>) {
        // Kept in a variable because the reader works on these bytes until the maps are built.
        const Bytes bytes = StaticUtils::ReadBinaryFile(folder + "/" + FileStem(mode) + ".bin", true);
        BinaryReader reader(bytes);
        LoadFromBinary(reader, GetMapLayoutConfig(mode));
    }
}

// Writes the current sets only; the old copies are left out.
void MapLayoutReadWriteManager::WriteMapLayout_device(const std::string& folder) {
    for (GameModeType mode : enumValues<GameModeType>) {
        BinaryWriter writer;
        SaveToBinary(writer, GetMapLayoutConfig(mode));
        StaticUtils::WriteBinaryFile(folder + "/" + FileStem(mode) + ".bin", writer.bytes, true);
    }
}

void MapLayoutReadWriteManager::ReadMapLayout_editor(bool isLoadOldData, const std::string& folder) {
    for (GameModeType mode : enumValues<GameModeType>) {
        ReadTextInto(GetMapLayoutConfig(mode), folder + "/" + FileStem(mode) + ".txt");

        const std::string oldCopy = folder + "/old_" + FileStem(mode) + ".txt";
        if (isLoadOldData && StaticUtils::CheckFileExist(oldCopy, true))
            ReadTextInto(GetMapLayoutConfig(mode, true), oldCopy);
    }
}

}  // namespace redoubt
