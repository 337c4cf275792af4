/*
 * Builds the map picture scene in a test engine and checks what its two singletons do together:
 * the tile map renderer draws a map, and the camera renderer frames it and keeps a picture for
 * each random map. Layouts come from a ConfigManager that LoadMaps adds, so a test can also leave
 * it out. Airways get their lines along with the map but stay hidden until a shared flag is set.
 */
#include "config/config_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scenes.h"
#include "framework/assets/asset_manager.h"
#include "map/pictures/aircraft_path_render.h"
#include "map/pictures/camera_render.h"
#include "map/pictures/render_tile_map.h"
#include "map/sketch.h"

namespace redoubt {
namespace {

class MapPictures : public testing::Test {
protected:
    /// Map 1 is green, wide and has an airway; map 2 is white and square.
    static void LoadMaps() {
        Scenes::Active().AddChild().Add<ConfigManager>();
        ConfigManager::GetMapLayoutConfig(GameModeType::random).lItems = {
            {MapTileTheme::settlement,
             GridOf({"TTT.......", "TTD#######", "TTT.......", ".........."}),
             {},
             {{{9, 0}, {1, 1}}}},
            {MapTileTheme::arctic_outpost, GridOf({"TTT..", "TTD##", "TTT..", ".....", "....."}), {}, {}},
        };
    }

    // The order matters: the engine must exist before Scenes::Active() is used, and the two
    // instance pointers are read only after the pictures have been instantiated.
    Engine engine;
    AssetManager& assets = Scenes::Active().AddChild("assets").Add<AssetManager>();
    Node& pictures = Instantiate(BuildMapPictures, Scenes::Active());
    RenderTileMap& render = *RenderTileMap::instance;
    CameraRender& camera = *CameraRender::instance;
};

TEST_F(MapPictures, DrawNothingWithoutAConfiguration) {
    render.CreateMapRandomRenderUI(1);
    EXPECT_FALSE(render.mapData);
    EXPECT_FALSE(camera.GetTextureRandomMode(1).isGeneral);
}

TEST_F(MapPictures, FrameTheLastMapAndShowItsAirwaysOnRequest) {
    LoadMaps();
    render.CreateMapRenderUI(1, GameModeType::random);
    engine.RunFrame();
    // The view is a square as long as the map's longer side: map 1 is 10 by 4.
    EXPECT_EQ(camera.camRender->ViewRect(), Rect::Around({0, 0}, {10, 10}));
    ASSERT_EQ(render.parentLine->ChildCount(), 1);
    const auto& airway = render.parentLine->Child(0).Require<AircraftPathRender>();
    EXPECT_FALSE(airway.IsActiveAndEnabled());

    RenderTileMap::IsShowFullMap->Set(true);
    engine.RunFor(0.1);
    EXPECT_THAT(airway.lineRenderer->points, testing::ElementsAre(Vec2{4.5f, 1.5f}, Vec2{-3.5f, 0.5f}));
    EXPECT_LT(airway.lineRenderer->scroll, 0);

    render.CreateMapRenderUI(2, GameModeType::random);
    EXPECT_EQ(camera.camRender->ViewRect(), Rect::Around({0.5f, -0.5f}, {5, 5}));
    EXPECT_EQ(render.parentLine->ChildCount(), 0);
}

TEST_F(MapPictures, EachRandomMapKeepsThePictureFirstTakenOfIt) {
    LoadMaps();
    const ObjRenderMapRandom& first = camera.GetTextureRandomMode(1);
    render.CreateMapRandomRenderUI(1);
    render.CreateMapRandomRenderUI(2);
    // Map 2 is the one on show by now, so saving again under 1 must not replace the first picture.
    camera.SaveTextureRandomMode(1);
    EXPECT_EQ(first.sizeMap, (Vec2{10, 4}));

    const Bitmap meadow = ReadPixels(first.renderTexture),
                 snow = ReadPixels(camera.GetTextureRandomMode(2).renderTexture);
    // In the square picture a 10 by 4 map leaves bands of three units above and below, and this
    // pixel is in one of them.
    EXPECT_EQ(meadow.At(880, 40).a, 0);
    EXPECT_GT(meadow.At(880, 660).g, meadow.At(880, 660).b + 50);
    EXPECT_GT(snow.At(880, 660).b, 200);
}

}  // namespace
}  // namespace redoubt
