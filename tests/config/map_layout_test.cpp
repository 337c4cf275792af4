/*
 * Checks that map layouts survive their text and binary forms and that damaged input of either
 * form is refused. Parse and Unpack each load into a fresh MapLayoutConfig, and Words builds the
 * binary from plain numbers, both for expected output and for damaged input. Text errors must name
 * their line, while binary ones need only be a DataError.
 */
#include <gmock/gmock.h>
#include <sstream>

#include "config/files/map_layout_read_write_manager.h"

namespace redoubt {
namespace {

using Files = MapLayoutReadWriteManager;

// The saved text must equal this exactly, so the spaces at the ends of the path lines belong to
// the format. airPath_1 has no points and must still be kept.
constexpr std::string_view twoMaps =
    "map 1 width=3 height=2 theme=volcano pre_baked_paths=1\n"
    "100, 200, 300\n"
    "400, 500, 600\n"
    "path_count 2 (1, 0) (-1, 1) \n"
    "airPath_0: 0, 0; 2, 1\n"
    "airPath_1: \n"
    "map 2 width=1 height=1 theme=settlement\n"
    "700\n";

MapLayoutConfig Parse(std::string_view text) {
    MapLayoutConfig maps;
    Files::LoadFromTextFile(text, maps);
    return maps;
}

Bytes Words(std::initializer_list<int> words) {
    BinaryWriter writer;
    for (int word : words) writer.WriteInt32(word);
    return writer.bytes;
}

MapLayoutConfig Unpack(const Bytes& bytes) {
    MapLayoutConfig maps;
    BinaryReader reader(bytes);
    Files::LoadFromBinary(reader, maps);
    return maps;
}

TEST(MapLayouts, SurviveBothForms) {
    const MapLayoutConfig maps = Parse(twoMaps);
    std::ostringstream text;
    Files::SaveToTextFile(text, maps);
    EXPECT_EQ(text.str(), twoMaps);

    BinaryWriter writer;
    Files::SaveToBinary(writer, maps);
    // The first word is the number of maps. Each map has its width, height, theme, the pre-baked
    // flag, the number of air paths and their lengths, then its tiles, then the points of both
    // kinds of path. Here 2, 2, 0 after the flag means two air paths with two points and none.
    EXPECT_EQ(writer.bytes, Words({2, 3, 2,  5, 1, 2, 2, 0, 100, 200, 300, 400, 500, 600, 2,
                                   1, 0, -1, 1, 0, 0, 2, 1, 1,   1,   1,   0,   0,   700}));
    EXPECT_EQ(Unpack(writer.bytes).lItems, maps.lItems);
    // Ids count from 1, so with two maps both 0 and 3 are out of range.
    for (int id : {0, 3}) EXPECT_THROW(maps.GetTheme(id), std::out_of_range);
}

TEST(MapLayouts, TextToleratesShortRowsAndSplitAirways) {
    // The map is found by its position, 1, although its header says 9. Line ends may be mixed, a
    // theme may be given as a number, and the blank line ends the map, so the text after it is not
    // read. The missing tile becomes -1.
    const auto map =
        Parse("map 9 width=2 height=2 theme=3\r\n-1, 5\r\n7\r\nairPath_0: 1, 2\nairPath_0: 3, 4\n\nignored").GetMap(1);
    EXPECT_EQ(map.theme, MapTileTheme::alien_world);
    EXPECT_EQ(std::vector(map.data.begin(), map.data.end()), (std::vector{7, 5, -1, -1}));
    // Two lines with the same number continue one path.
    EXPECT_EQ(map.aircraftPaths, (GridPaths{{{1, 2}, {3, 4}}}));
}

TEST(MapLayouts, BadTextIsRefusedWithItsPlace) {
    const std::string header = "map 1 width=2 height=1 theme=volcano\n";
    // Sizes and counts that the text cannot back up, such as 99999 by 99999 tiles, must be refused
    // before memory is set aside for them. Air paths have to start at 0, so airPath_1 alone is an
    // error.
    const std::pair<std::string, std::string> cases[] = {
        {"100, 100", "line 1, column 1"},
        {"map 1 width=99999 height=99999 theme=volcano", "line 1"},
        {"map 1 width=2 height=1 theme=moon", "line 1"},
        {header + "100, x", "line 2, column 2"},
        {header + "100, 100, 100", "line 2, column 3"},
        {header + "100, 100\n100, 100", "line 3"},
        {header + "path_count 2000000000 (1, 2) (3", "line 2, column 2"},
        {header + "airPath_1: 1, 2", "line 2"},
        {header + "airPath_0: 1, 2; 3", "line 2, column 2"},
    };
    for (const auto& [text, place] : cases)
        EXPECT_THAT([&] { Parse(text); }, testing::ThrowsMessage<DataError>(testing::StartsWith(place))) << text;
}

TEST(MapLayouts, DamagedBinaryIsRefused) {
    constexpr int huge = 2'000'000'000;
    // Covers missing words, negative sizes and lengths, and huge counts at each place where the
    // reader takes one. The last case promises two tiles but holds only one.
    for (const Bytes& bytes :
         {Words({}), Words({huge}), Words({1, -1, 1, 0, 0, 0, 100}), Words({1, huge, huge, 0, 0, 0}),
          Words({1, 1, 1, 0, huge, 0, 100}), Words({1, 1, 1, 0, 0, 1, -2, 100}), Words({1, 1, 1, 0, 1, 0, 100, huge}),
          Words({1, 2, 1, 0, 0, 0, 100})}) {
        EXPECT_THROW(Unpack(bytes), DataError);
    }
}

}  // namespace
}  // namespace redoubt
