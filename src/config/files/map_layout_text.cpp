/*
 * Reads and writes maps as text: a header line, then the rows of tiles, the ground paths and the
 * airways. LoadFromTextFile feeds the lines to one LayoutParser, which tells them apart by how
 * they start and adds each to the map of the latest header. The parser throws standard logic
 * errors, and the loader turns them into DataError with the line number and the parser's column.
 * WriteMap must produce what the parser expects, down to the spaces in the labels.
 */
#include "config/files/map_layout_read_write_manager.h"

#include <fmt/format.h>
#include <ostream>

#include "engine/core/text_tools.h"
#include "framework/utils/parsing.h"

namespace redoubt {

namespace {

// Fills a new grid. GridRow takes a row as read once its first tile is 0 or more.
constexpr int unfilled = -1;
// Shared by the writer and the parser, which uses it to find the end of the theme.
constexpr std::string_view pathCountField = " pre_baked_paths=";

/// Takes the lines of a layout text one by one. What it refuses, it refuses with a `std::logic_error`.
class LayoutParser {
public:
    explicit LayoutParser(MapLayoutConfig& maps) : maps(maps) {}

    void Parse(std::string_view line) {
        rest = line;
        column = 1;
        if (line.starts_with("map")) return Header();
        // The methods below use `map` without a check, so this must come before them.
        if (!map) throw std::invalid_argument("a map's header must come first");
        if (line.starts_with("path_count")) return Path();
        if (line.starts_with("airPath_")) return Airway();
        GridRow();
    }

    /// The tile or point that is being read, from 1.
    int column = 1;

private:
    void Header() {
        // The number is read and dropped: a map's id is its position in the list.
        NumberAfter("map ");
        const int width = NumberAfter(" width=");
        const int height = NumberAfter(" height=");
        Skip(" theme=");
        // Without the path count, rfind gives npos and the theme runs to the end of the line. The
        // count itself is not read, because the path lines add the paths.
        const auto theme = StaticUtils::StringToEnum<MapTileTheme>(rest.substr(0, rest.rfind(pathCountField)));
        map = &maps.lItems.emplace_back(MapLayoutConfigItem{.theme = theme, .data = TileGrid(height, width, unfilled)});
    }

    // In "path_count 2 (3, 4) (5, 6)", the first TextBefore drops the space before the bracket,
    // and the next two give "3" and " 4". StringToInt therefore has to accept a leading space.
    void Path() {
        const int count = NumberAfter("path_count ");
        GridPath& path = map->preBakedPaths.emplace_back();
        for (; column <= count; ++column) {
            TextBefore('(');
            const int x = StaticUtils::StringToInt(TextBefore(','));
            path.push_back({x, StaticUtils::StringToInt(TextBefore(')'))});
        }
    }

    void Airway() {
        Skip("airPath_");
        const int index = StaticUtils::StringToInt(TextBefore(':'));
        GridPaths& airways = map->aircraftPaths;
        // With two airways present, 0 and 1 add points to those, 2 starts a new one, and 3 is
        // refused.
        if (index < 0 || index > std::ssize(airways))
            throw std::invalid_argument("airways are numbered from 0 without gaps");
        GridPath& airway =
            index == std::ssize(airways) ? airways.emplace_back() : airways[static_cast<std::size_t>(index)];

        if (Trim(rest).empty()) return;  // The writer gives this for an airway without points.
        for (const std::string& point : SplitText(rest, ';')) {
            const std::vector<std::string> numbers = SplitText(point, ',');
            if (numbers.size() < 2) throw std::invalid_argument("a point is written x, y");
            airway.push_back({StaticUtils::StringToInt(numbers[0]), StaticUtils::StringToInt(numbers[1])});
            ++column;
        }
    }

    void GridRow() {
        TileGrid& grid = map->data;
        // With a height of 3 and two rows read, this stops at row 2. Once all are filled, Contains
        // ends the search at 3, which equals Rows().
        int row = 0;
        while (grid.Contains(row, 0) && grid.At(row, 0) >= 0) ++row;
        if (row == grid.Rows()) throw std::invalid_argument("the map has more rows than its height");

        for (const std::string& code : SplitText(rest, ',')) {
            // Columns count from 1 and the grid from 0. With a width of 3, the fourth tile is
            // refused before it is stored, and the error names column 4.
            if (column > grid.Columns()) throw std::invalid_argument("the row has more tiles than the map's width");
            grid.At(row, column - 1) = StaticUtils::StringToInt(code);
            // Moves on only after the tile is stored, so a failed conversion reports the tile that
            // caused it.
            ++column;
        }
    }

    void Skip(std::string_view expected) {
        if (!rest.starts_with(expected)) throw std::invalid_argument(fmt::format("\"{}\" is missing", expected));
        rest.remove_prefix(expected.size());
    }

    // Takes digits only, so a minus sign is never part of the number.
    int NumberAfter(std::string_view label) {
        Skip(label);
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return StaticUtils::StringToInt(digits);
    }

    /// Moves past the mark.
    std::string_view TextBefore(char mark) {
        // If the mark is absent, this takes all the text that is left, and Skip then throws,
        // naming the mark.
        const std::string_view text = rest.substr(0, rest.find(mark));
        rest.remove_prefix(text.size());
        Skip({&mark, 1});
        return text;
    }

    MapLayoutConfig& maps;
    MapLayoutConfigItem* map = nullptr;
    // A view into the line passed to Parse, so it must not be used after that line is gone.
    std::string_view rest;
};

// Leaves out the path count if there are no paths. An airway is written like "airPath_0: 3, 4; 5,
// 6".
void WriteMap(std::ostream& out, int id, const MapLayoutConfigItem& map) {
    const TileGrid& grid = map.data;
    out << fmt::format("map {} width={} height={} theme={}", id, grid.Columns(), grid.Rows(), EnumName(map.theme));
    if (!map.preBakedPaths.empty()) out << pathCountField << map.preBakedPaths.size();
    out << '\n';

    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) out << (column > 0 ? ", " : "") << grid.At(row, column);
        out << '\n';
    }
    for (const GridPath& path : map.preBakedPaths) {
        out << "path_count " << path.size() << ' ';
        for (Vec2i point : path) out << fmt::format("({}, {}) ", point.x, point.y);
        out << '\n';
    }
    for (int index = 0; const GridPath& airway : map.aircraftPaths) {
        std::vector<std::string> points;
        for (Vec2i point : airway) points.push_back(fmt::format("{}, {}", point.x, point.y));
        out << "airPath_" << index++ << ": " << JoinText(points, "; ") << '\n';
    }
}

}  // namespace

void MapLayoutReadWriteManager::LoadFromTextFile(std::string_view text, MapLayoutConfig& mapLayout) {
    // One parser serves the whole text, since it remembers the current map between lines.
    LayoutParser parser(mapLayout);
    for (int number = 1; const std::string& line : SplitLines(text)) {
        if (line.empty()) return;
        try {
            parser.Parse(line);
        } catch (const std::logic_error& error) {
            throw DataError(fmt::format("line {}, column {}: {}", number, parser.column, error.what()));
        }
        ++number;
    }
}

void MapLayoutReadWriteManager::SaveToTextFile(std::ostream& writer, const MapLayoutConfig& mapLayout) {
    // Numbers the maps from 1 by position, as MapLayoutConfig does.
    for (int id = 1; const MapLayoutConfigItem& map : mapLayout.lItems) WriteMap(writer, id++, map);
}

}  // namespace redoubt
