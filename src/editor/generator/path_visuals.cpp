/*
 * Draws each generated path as a line in the active scene and keeps the line's node in a shared
 * list. Showing a path appends to that list and hiding empties it, so lines pile up until they are
 * hidden together. A line follows the cell centres, moved sideways by a random offset that is
 * drawn anew at each corner.
 */
#include "editor/generator/path_visuals.h"

#include <array>

#include "editor/drawing/drawing_order.h"
#include "editor/project/editor_coords.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

constexpr float maxShift = 0.4f;

/// By theme: colours that stand out on its ground.
constexpr std::array<std::uint32_t, 6> pathColorCfg[] = {
    {0xFFFFFF, 0x000000, 0xB40000, 0xA500B2, 0x1115D7, 0x00AE00},  // space_station
    {0xFFFFFF, 0x000000, 0xB40000, 0xA500B2, 0x1115D7, 0x00AE00},  // settlement
    {0xFFFFFF, 0xC2D30B, 0x2BF0C8, 0xF57DFF, 0xFB6B00, 0x0CD10C},  // crash_site
    {0xFFFFFF, 0x000000, 0xAE1000, 0x0A00F7, 0x5F169D, 0xD501BD},  // alien_world
    {0xFFFFFF, 0x000000, 0xAE1000, 0x0A00F7, 0x5F169D, 0xD501BD},  // arctic_outpost
    {0xFFFFFF, 0xF2FF00, 0x22FFDE, 0x17FF3E, 0xFF1C46, 0x0700BF},  // volcano
    {0xFFFFFF, 0xF2FF00, 0x22FFDE, 0x17FF3E, 0xC10000, 0x0700BF},  // oil_mining
    {0xFFFFFF, 0xF2FF00, 0x22FFDE, 0x17FF3E, 0xFF7600, 0xEA7BFF},  // coastal_village
};

Global<std::vector<Ref<Node>>> lPathVisual;

// Both indices wrap round: with six colours to a theme, path 7 looks like path 1.
Color PathColor(MapTileTheme theme, int pathIndex) {
    const auto& colors = pathColorCfg[static_cast<std::size_t>(theme) % std::size(pathColorCfg)];
    return Color::Hex(colors[pathIndex % colors.size()]);
}

/// The axis that lies across the step that leads to cell `index`; zero where the path has no such step.
Vec2 AcrossStepTo(const GridPath& path, std::size_t index) {
    if (index == 0 || index >= path.size()) return {};
    return path[index - 1].x != path[index].x ? Vec2{0, 1} : Vec2{1, 0};
}

}  // namespace

void ShowRandomPathVisual(const GridPath& path, int pathIndex, const TileGrid& grid, MapTileTheme theme,
                          Random& random) {
    Node& node = Scenes::Active().AddChild("visual-random-path");
    lPathVisual->emplace_back(node);
    LineRenderer& line = node.Add<LineRenderer>();
    line.sortingOrder = DrawingOrder::generatedPaths;
    line.width = 0.08f;
    line.color = PathColor(theme, pathIndex);

    float offset = random.Range(-maxShift, maxShift);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 incoming = AcrossStepTo(path, i), outgoing = AcrossStepTo(path, i + 1);
        // The first cell has no incoming step, so it borrows the outgoing axis. A path of one cell
        // has neither and stays at its centre.
        Vec2 point = EditorCenterOf(grid, path[i]) + (i == 0 ? outgoing : incoming) * offset;
        // The axes are perpendicular just at a corner. The old offset then holds across the
        // incoming step and a new one across the outgoing step, which keeps both stretches
        // straight: right then up, with offsets 0.2 and 0.3, moves the point by (0.3, 0.2).
        if (Cross(incoming, outgoing) != 0) {
            offset = random.Range(-maxShift, maxShift);
            point += outgoing * offset;
        }
        line.points.push_back(point);
    }
}

void HideRandomPathVisual() {
    // The list is emptied first, and nodes that are already gone are skipped.
    for (const Ref<Node>& visual : std::exchange(*lPathVisual, {})) {
        if (visual) visual->Destroy();
    }
}

}  // namespace redoubt
