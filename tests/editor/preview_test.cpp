/*
 * Covers the preview opened from the editor and the live one that follows files on disk. The first
 * steps through the maps by button; the second reacts to the layout file and to a selection file
 * that names the map to show. CellsShown serves both as the measure of the picture: 45 cells for
 * map 1, 24 for map 2 and 0 when none is drawn.
 */
#include <chrono>
#include <thread>

#include "editor/editor_session.h"
#include "editor/preview/preview_aircraft_paths.h"
#include "engine/scene/scenes.h"
#include "map/tiles/map_view.h"

namespace redoubt {
namespace {

std::size_t CellsShown() {
    const MapView* view = Scenes::Active().GetInChildren<MapView>();
    return view ? view->tilemapGround->TileCount() : 0;
}

TEST(Preview, StepsThroughTheMapsExplainsAFaultyOneAndSavesOnQuit) {
    EditorSession editor;
    editor.Open();
    editor.Tap("btnCreateNew");
    editor.Tap("btnOk");
    editor.Tap("btnPreview");
    editor.Expect("Map 1");
    editor.Step();
    EXPECT_FALSE(editor.IsShown("btnPrev"));
    EXPECT_EQ(CellsShown(), 45u);

    editor.Tap("btnNext");
    EXPECT_EQ(CellsShown(), 24u);
    EXPECT_EQ(Scenes::Active().GetInChildren<ItemAircraftPath>(), nullptr);
    editor.Tap("btnNext");
    // The newly created map has no townhall yet, so it is explained in words and draws no cells.
    editor.Expect("townhall");
    EXPECT_FALSE(editor.IsShown("btnNext"));
    EXPECT_EQ(CellsShown(), 0u);

    editor.Close();
    EXPECT_EQ(editor.SavedMaps().lItems.size(), 3u);
}

TEST(Preview, AnAircraftTakesEachLegAndStartsAgain) {
    Driver driver;
    auto& flight = Scenes::Active().AddChild().Add<ItemAircraftPath>();
    flight.SetData({{0, 0}, {3, 0}, {3, 0}, {3, -4}});
    auto& parked = Scenes::Active().AddChild().Add<ItemAircraftPath>();
    parked.SetData({{2, 2}});

    // The legs measure 3, 0 and 4, which makes 7. Half a second covers 5 and so reaches {3, -2};
    // after 0.8 seconds it is 8, one past the end, which puts the aircraft at {1, 0} on its next
    // round. The repeated point must not hold it up.
    driver.Wait(0.5);
    EXPECT_NEAR(Distance(flight.objDir->Position(), {3, -2}), 0, 0.2);
    EXPECT_NEAR(flight.objDir->Rotation(), 180, 0.01);
    driver.Wait(0.3);
    EXPECT_NEAR(Distance(flight.objDir->Position(), {1, 0}), 0, 0.4);
    EXPECT_EQ(parked.objDir->Position(), (Vec2{2, 2}));
}

/// The preview hears of a file from a thread of its own, in real time, however fast the game's clock runs.
void ExpectSoon(EditorSession& preview, std::string_view status) {
    // The limit is real time, and running out of it is reported by the final Expect.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!preview.ShowsText(status) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        preview.Step();
    }
    preview.Expect(status);
}

TEST(LivePreview, FollowsTheFilesAndKeepsItsPictureWhileTheyAreUnusable) {
    const std::string selection = "InterProcessCommunicationModel.json", layout = "tilemap_layout.txt";
    struct Change {
        std::string file, text, status;
        std::size_t cells;
    };
    // The changes build on one another, and a faulty one keeps the cell count of the picture
    // before it. Cutting at 120 characters ends the file inside its second row of tiles. The last
    // file holds just the block headed map 2, yet it shows as Map 1 with 24 cells, because a map's
    // place in the file decides its id.
    const Change changes[] = {
        {layout, smallProject, "no map has been selected", 0},
        {selection, R"({"selectMap":2})", "Map 2", 24},
        {selection, R"({"selectMap":3})", "map 3 has not been saved", 24},
        {selection, R"({"selectMap":1})", "Map 1", 45},
        {layout, smallProject.substr(0, 120), "not updated", 45},
        {layout,
         "map 1 width=4 height=4 theme=volcano\n300, 300, 300, 100\n300, 300, 301, 100\n300, 300, 300, 100\n"
         "100, 100, 100, 200\n",
         "the path is invalid", 45},
        {layout, smallProject.substr(smallProject.find("map 2")), "Map 1", 24},
    };

    EditorSession preview(smallProject, true);
    preview.Wait(0.5);
    const auto writtenAt = std::filesystem::last_write_time(preview.File(layout));
    for (const auto& [file, text, status, cells] : changes) {
        preview.Write(file, text);
        // A save is seen for what it is, also where it leaves the file's time as it was.
        std::filesystem::last_write_time(preview.File(file), writtenAt);
        ExpectSoon(preview, status);
        EXPECT_EQ(CellsShown(), cells) << status;
    }
    preview.Close();
    // Closing the live preview must not write the layout, unlike closing the editor.
    EXPECT_EQ(std::filesystem::last_write_time(preview.File(layout)), writtenAt);
}

}  // namespace
}  // namespace redoubt
