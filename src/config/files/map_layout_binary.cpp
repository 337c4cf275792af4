/*
 * Converts the maps of one mode to and from a run of int32 words. Each map stores its sizes first:
 * columns, rows, theme, the number of ground paths and of airways, and the length of each airway.
 * The tiles, ground paths and airway points follow. ReadMap and WriteMap must keep the same order,
 * because nothing in the data marks where a part begins.
 */
#include "config/files/map_layout_read_write_manager.h"

namespace redoubt {

namespace {

constexpr std::size_t wordSize = sizeof(std::int32_t);

/// A count of things that each take at least one word of what is left.
std::size_t ReadCount(BinaryReader& reader, std::size_t limit) {
    const int count = reader.ReadInt32();
    // Checked before anything is sized by the count. With 40 bytes left, 10 can pass and 11
    // throws. The sign is tested first, and cmp_greater compares int with size_t without
    // converting a negative value.
    if (count < 0 || std::cmp_greater(count, std::min(limit, reader.Remaining() / wordSize))) {
        throw DataError("a map file holds the impossible count " + std::to_string(count));
    }
    return static_cast<std::size_t>(count);
}

std::size_t ReadCount(BinaryReader& reader) {
    return ReadCount(reader, reader.Remaining());
}

GridPath ReadPoints(BinaryReader& reader, std::size_t count) {
    GridPath points(count);
    // Braces guarantee evaluation from left to right, so x is read before y.
    for (Vec2i& point : points) point = {reader.ReadInt32(), reader.ReadInt32()};
    return points;
}

MapLayoutConfigItem ReadMap(BinaryReader& reader) {
    MapLayoutConfigItem map;
    // Columns come before rows here, while TileGrid takes rows first.
    const auto columns = static_cast<int>(ReadCount(reader, TileGrid::maxSide));
    const auto rows = static_cast<int>(ReadCount(reader, TileGrid::maxSide));
    map.theme = MapTileTheme{reader.ReadInt32()};
    map.preBakedPaths.resize(ReadCount(reader));
    // Airway lengths stand together ahead of the tiles, so they are kept until the points are
    // reached. A ground path instead has its length right before its points.
    std::vector<std::size_t> airwayLengths(ReadCount(reader));
    for (std::size_t& length : airwayLengths) length = ReadCount(reader);

    map.data = TileGrid(rows, columns, 0);
    for (int& code : map.data) code = reader.ReadInt32();
    for (GridPath& path : map.preBakedPaths) path = ReadPoints(reader, ReadCount(reader));
    for (std::size_t length : airwayLengths) map.aircraftPaths.push_back(ReadPoints(reader, length));
    return map;
}

void WriteCount(BinaryWriter& writer, const auto& list) {
    writer.WriteInt32(static_cast<std::int32_t>(list.size()));
}

void WritePoints(BinaryWriter& writer, const GridPath& points) {
    for (Vec2i point : points) {
        writer.WriteInt32(point.x);
        writer.WriteInt32(point.y);
    }
}

void WriteMap(BinaryWriter& writer, const MapLayoutConfigItem& map) {
    writer.WriteInt32(map.data.Columns());
    writer.WriteInt32(map.data.Rows());
    writer.WriteInt32(static_cast<std::int32_t>(map.theme));
    WriteCount(writer, map.preBakedPaths);
    WriteCount(writer, map.aircraftPaths);
    for (const GridPath& airway : map.aircraftPaths) WriteCount(writer, airway);

    for (int code : map.data) writer.WriteInt32(code);
    for (const GridPath& path : map.preBakedPaths) {
        WriteCount(writer, path);
        WritePoints(writer, path);
    }
    for (const GridPath& airway : map.aircraftPaths) WritePoints(writer, airway);
}

}  // namespace

// Adds each map as soon as it is complete, so if a later one throws, the earlier ones stay in the
// set.
void MapLayoutReadWriteManager::LoadFromBinary(BinaryReader& reader, MapLayoutConfig& mapLayout) {
    for (int left = reader.ReadInt32(); left > 0; --left) mapLayout.lItems.push_back(ReadMap(reader));
}

void MapLayoutReadWriteManager::SaveToBinary(BinaryWriter& writer, const MapLayoutConfig& mapLayout) {
    WriteCount(writer, mapLayout.lItems);
    for (const MapLayoutConfigItem& map : mapLayout.lItems) WriteMap(writer, map);
}

}  // namespace redoubt
