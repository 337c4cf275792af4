/*
 * Lists the tile codes that each family offers and puts codes into words for the designer. The
 * groups are the source: the flat lists are joined from them, so both keep the same order. Paths,
 * base and landing zones are the same in all themes, while obstacles and scenery are looked up by
 * theme number.
 */
#include "editor/palette/sub_tiles.h"

#include "engine/core/enum_names.h"
#include "engine/core/text_tools.h"
#include "map/routes/path_codes.h"

namespace redoubt {
namespace {

// Each group becomes one row of the popup: the plain path, one side banned, one side allowed, two
// sides banned, two sides allowed.
const std::vector<TileCodes> pathGroups{
    {200}, {201, 202, 203, 204}, {205, 206, 207, 208}, {209, 210, 211, 212, 213, 214}, {215, 216, 217, 218, 219, 220}};

struct ThemeObstacles {
    TileCodes small;
    TileCodes big;
};

// Indexed by the theme's number, so the rows must stay in the order of the enum. The order within
// a row matters too, as a palette button starts with the first code.
const ThemeObstacles obstaclesByTheme[] = {
    {{400, 401, 402, 405}, {500, 505}},           {{410, 412, 411, 415, 416}, {510, 515}},
    {{420, 421, 422, 425}, {520, 525, 526}},      {{430, 431, 435, 436}, {530, 531}},
    {{440, 445, 446, 447}, {540, 545, 546}},      {{450, 455, 456, 457}, {550, 555}},
    {{460, 461, 462, 463}, {560, 561, 562, 563}}, {{470, 471, 472, 473}, {570, 571, 572, 573}},
};

TileCodes ThemedCodes(int baseTile, int theme) {
    // A theme number outside the table yields no codes instead of reading past its end.
    if (theme < 0 || theme >= std::ssize(obstaclesByTheme)) return {};
    switch (baseTile) {
        case TileCode::SMALL_OBSTACLE: return obstaclesByTheme[theme].small;
        case TileCode::BIG_OBSTACLE: return obstaclesByTheme[theme].big;
        // Each theme has a block of ten and uses its first two codes: theme 3 gets the base code
        // plus 30 and plus 31.
        case TileCode::DECORATOR: return {baseTile + 10 * theme, baseTile + 10 * theme + 1};
        default: return {};
    }
}

std::string DescribePath(int code) {
    constexpr std::pair<Vec2i, const char*> sides[] = {
        {CellStep::up, "up"}, {CellStep::down, "down"}, {CellStep::left, "left"}, {CellStep::right, "right"}};
    std::vector<std::string> banned, allowed;
    for (const auto& [step, name] : sides) {
        if (IsDirectionBanned(code, step)) banned.push_back(name);
        if (IsDirectionAllowed(code, step)) allowed.push_back(name);
    }
    // Bans are named first; allowed sides are named just when nothing is banned. A code that bans
    // up and left reads "path, no exit up or left", and one that allows all four sides is simply
    // "path".
    if (!banned.empty()) return "path, no exit " + JoinText(banned, " or ");
    return allowed.size() < std::size(sides) ? "path, exit only " + JoinText(allowed, " or ") : "path";
}

}  // namespace

TileCodes GetListSubTile(int baseTile, MapTileTheme theme) {
    TileCodes codes;
    for (const TileCodes& group : GetSubTileGroups(baseTile, theme))
        codes.insert(codes.end(), group.begin(), group.end());
    return codes;
}

TileCodes GetListSubTile(std::initializer_list<int> baseTiles, MapTileTheme theme) {
    TileCodes codes;
    for (int baseTile : baseTiles) std::ranges::copy(GetListSubTile(baseTile, theme), std::back_inserter(codes));
    return codes;
}

std::vector<TileCodes> GetSubTileGroups(int baseTile, MapTileTheme theme) {
    if (baseTile == TileCode::PATH) return pathGroups;
    if (baseTile == TileCode::BASE) return {{300}, {301}};
    if (baseTile == TileCode::LANDING) return {{700}, {701}, {702}, {703}, {704}};

    std::vector<TileCodes> groups;
    // Each code forms its own group, and ground ends up with no groups at all.
    for (int code : ThemedCodes(baseTile, EnumNumber(theme))) groups.push_back({code});
    return groups;
}

std::string TileFamilyCaption(int baseTile) {
    constexpr std::array captions{"ground", "path", "base", "small", "big", "scenery", "landing"};
    // Maps 200 to index 1, "path". A base code below 100 or from 800 on makes at() throw.
    return captions.at(baseTile / 100 - 1);
}

std::string DescribeTile(int code) {
    constexpr std::array gateSides{"down", "left", "right", "up"};
    // Gates are handled before the families so that they get their side named. The names must
    // follow the gate codes, which are counted from GATE_DOWN: two above it is "right".
    if (TileCode::IsGate(code)) return std::string("landing zone, gate ") + gateSides[code - TileCode::GATE_DOWN];
    switch (TileCode::Family(code)) {
        case TileCode::PATH: return DescribePath(code);
        case TileCode::BASE: return code == TileCode::BASE_DOOR ? "townhall door" : "townhall, 3x3";
        case TileCode::SMALL_OBSTACLE: return "small obstacle";
        case TileCode::BIG_OBSTACLE: return "big obstacle";
        case TileCode::DECORATOR: return "scenery";
        case TileCode::LANDING: return "landing zone, 2x2";
        default: return "ground";
    }
}

}  // namespace redoubt
