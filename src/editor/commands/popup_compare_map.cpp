/*
 * Compares the obstacles of a map as it is now with those of the reference data, one row for each
 * obstacle code of the map's theme. The same loop sums what both sides pay, and the totals form
 * the last row. All amounts are taken while the view is built and do not follow later edits.
 */
#include "editor/commands/popup_compare_map.h"

#include "editor/palette/sub_tiles.h"
#include "editor/palette/tile_icon.h"
#include "editor/project/obstacle_census.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"

namespace redoubt {
namespace {

constexpr float iconSize = 76;

View Amount(int amount, Color color = Theme::text) {
    return Value(fmt::format("x{}", amount)).Tint(color);
}

/// Coloured where it differs from the reference.
View CurrentAmount(int current, int old) {
    // With 5 now and 3 in the reference the amount is shown as good, with 3 now and 5 then as bad.
    return Amount(current, current == old ? Theme::text : current > old ? Theme::good : Theme::bad);
}

View TableRow(const View& head, const View& current, const View& old) {
    return Row(Gap::Small, head, current.Grow(), old.Grow()).Padding(Gap::Small, 0);
}

}  // namespace

View PopupCompareMap::Build() {
    const MapTileTheme theme = Project().GetMapTheme(mapId);
    Views rows;
    int goldCurrent = 0, goldOld = 0;
    for (int code : GetListSubTile({TileCode::SMALL_OBSTACLE, TileCode::BIG_OBSTACLE}, theme)) {
        // Both sides are asked for the codes of the map's present theme, so obstacles that the
        // reference has under other codes do not appear.
        const int current = ObstaclesIn(Project().CountTilesInCurrentData(mapId, code), theme, code);
        const int old = ObstaclesIn(Project().CountTilesInOldData(mapId, code), theme, code);
        rows.push_back(TableRow(TileSlot(theme, code, iconSize), CurrentAmount(current, old).Name("txtAmountCurrent"),
                                Amount(old).Name("txtAmountOld"))
                           .Name(fmt::format("compare{}", code)));
        // A code without a reward keeps its row but adds no gold. With a reward of 20, 3 obstacles
        // now and 5 in the reference add 60 and 100.
        const int reward = ObstacleReward(code).value_or(0);
        goldCurrent += reward * current;
        goldOld += reward * old;
    }

    // The empty view is as wide as the icons, which keeps the two headings above their columns.
    return Frame(fmt::format("compare map {}", mapId),
                 Column(Gap::Small, TableRow(View().Size(iconSize, 0), EditorHint("now"), EditorHint("reference")),
                        ScrollDown(Column(Gap::Tiny, rows)).Grow(), Divider(),
                        TableRow(Icon("coin", iconSize), CurrentAmount(goldCurrent, goldOld).BIND(txtGoldsCurrent),
                                 Amount(goldOld).BIND(txtGoldsOld))));
}

}  // namespace redoubt
