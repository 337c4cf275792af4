/*
 * Draws small scenes for real and checks the pixels, and in places the quads or draw calls behind
 * them. The fixture provides an engine, a small screen and a camera; tests add nodes to the active
 * scene with Make or Square and read colours back with Seen, which takes a fresh screenshot at
 * each call. Tests about drawing itself fill a DrawList by hand and turn it into a bitmap with
 * Drawn.
 */
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/engine.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

/// Red at the top left, green at the top right, blue below.
Sprite Quarters() {
    Bitmap bitmap({16, 16}, blue);
    // i % 16 is the column and i / 16 the row: pixel 7 is red, pixel 8 green, and from pixel 128,
    // the ninth row, the blue stays.
    for (int i = 0; i < 16 * 8; ++i) bitmap.pixels[i] = i % 16 < 8 ? red : green;
    return Sprite::FromBitmap(bitmap);
}

/// A screen of 100 by 100 pixels that shows the world from -1 to 1.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Screen::Resize({100, 100});
        camera.orthographicSize = 1;
        camera.background = Color::Black();
    }

    // Gives the component a new node of its own. The reference is good only as long as that node
    // lives.
    template <class T>
    static T& Make() {
        return Scenes::Active().AddChild().Add<T>();
    }

    // At two units a side the square fills the whole view, so a look at any point tells which
    // square was drawn last.
    static SpriteRenderer& Square(Color color) {
        auto& square = Make<SpriteRenderer>();
        square.sprite = Sprite::White();
        square.size = {2, 2};
        square.color = color;
        return square;
    }

    // Screen y counts from the bottom and bitmap rows from the top, hence the flip. With the
    // camera at the origin, world (-0.5, 0.5) is screen (25, 75) and so column 25, row 100 - 1 -
    // 75 = 24.
    Pixel Seen(Vec2 world) const {
        const Vec2 screen = camera.WorldToScreen(world);
        return TakeScreenshot().At(int(screen.x), Screen::Height() - 1 - int(screen.y));
    }

    static Bitmap Drawn(const DrawList& list) {
        return Display::Current().GetBatcher().DrawToBitmap(list, Color::Black());
    }

    // Must stand before `camera`: members are built in this order, and the camera's node goes into
    // the active scene of a running engine.
    Engine engine;
    Camera& camera = Make<Camera>();
};

TEST_F(Drawing, LayerComesBeforeOrderAndOrderBeforeAge) {
    SpriteRenderer &first = Square({1, 0, 0}), &second = Square({0, 1, 0}), &third = Square({0, 0, 1});
    // With layer and order equal, the youngest square lies on top.
    EXPECT_EQ(Seen({}), blue);
    second.sortingOrder = 32760;
    EXPECT_EQ(Seen({}), green);
    // One step of layer must outweigh even an order of 32760.
    first.sortingLayer = 1;
    EXPECT_EQ(Seen({}), red);

    first.GetNode().Destroy();
    second.SetActive(false);
    // A destroyed node is taken down at the end of a frame, so one is run before looking.
    engine.RunFrame();
    EXPECT_EQ(Seen({}), blue);
    third.SetEnabled(false);
    EXPECT_EQ(Seen({}), black);
}

TEST_F(Drawing, PaintsAddGreyAndScroll) {
    Square({1, 0, 0});
    SpriteRenderer& top = Square({0, 1, 0});
    top.additive = true;
    EXPECT_EQ(Seen({}), (Pixel{255, 255, 0, 255}));
    top.additive = false;
    top.grayscale = 1;
    // Green weighs 0.587 in the usual formula for brightness, and 0.587 * 255 rounds to 150.
    EXPECT_EQ(Seen({}), (Pixel{150, 150, 150, 255}));

    SpriteRenderer& belt = Square(Color::White());
    belt.sprite = Quarters();
    EXPECT_EQ(Seen({-0.5f, 0.5f}), red);
    // The scroll is counted in pictures and wraps, so -7.5 looks like a shift by half a picture:
    // red and green change places.
    belt.uvScroll.x = -7.5f;
    EXPECT_EQ(Seen({-0.5f, 0.5f}), green);
    EXPECT_EQ(Seen({0.5f, 0.5f}), red);
}

TEST_F(Drawing, AnOutlineRimsThePictureAtItsGivenSize) {
    SpriteRenderer& square = Square({0, 1, 0});
    square.size = {1, 1};
    square.outlineColor = {1, 0, 0};
    // The picture ends 0.5 from the centre and the rim 0.2 further out, at 0.7. So 0.6 meets the
    // rim and 0.8 the background.
    square.outlineWidth = 0.2f;
    EXPECT_EQ(Seen({0, 0}), green);
    EXPECT_EQ(Seen({0.6f, 0}), red);
    EXPECT_EQ(Seen({0, -0.6f}), red);
    EXPECT_EQ(Seen({0.8f, 0}), black);
    square.outlineColor.a = 0;
    EXPECT_EQ(Seen({0.6f, 0}), black);
}

TEST_F(Drawing, ATileIsMirroredAndThenTurned) {
    struct Case {
        float rotation;
        bool flipX;
        Vec2 redAt;
    };
    auto& layer = Make<TileLayer>();
    for (const auto& [rotation, flipX, redAt] : {Case{0, false, {0.25f, 0.75f}},
                                                 {90, false, {0.25f, 0.25f}},
                                                 {-90, false, {0.75f, 0.75f}},
                                                 {-90, true, {0.75f, 0.25f}}}) {
        // The cell spans 0 to 1 both ways, with red starting at the top left, and positive angles
        // turn counter-clockwise. The last case fixes the order: mirroring takes red to the top
        // right and the turn by -90 then to the bottom right, (0.75, 0.25). Turning first would
        // bring it back to the top left.
        layer.SetTile({0, 0}, {.sprite = Quarters(), .rotation = rotation, .flipX = flipX});
        EXPECT_EQ(Seen(redAt), red) << rotation << ' ' << flipX;
    }
}

TEST_F(Drawing, AnAnimatedTileShowsItsFramesInTurnAndACellChangesAlone) {
    auto& layer = Make<TileLayer>();
    const auto solid = [](Pixel pixel) { return Sprite::FromBitmap(Bitmap({4, 4}, pixel)); };
    layer.SetTile({0, 0}, {.frames = {solid(red), solid(green)}, .framesPerSecond = 2});
    layer.SetTile({-1, 0}, {.sprite = solid(blue)});
    std::vector<Pixel> seen{Seen({0.5f, 0.5f})};
    for (int turn = 0; turn < 2; ++turn) {
        // At 2 frames a second a picture lasts 0.5 s: the looks at 0, 0.6 and 1.2 s meet the
        // first, the second, and the first again after the wrap.
        engine.RunFor(0.6);
        seen.push_back(Seen({0.5f, 0.5f}));
    }
    EXPECT_EQ(seen, (std::vector{red, green, red}));
    layer.RemoveTile({0, 0});
    EXPECT_EQ(Seen({0.5f, 0.5f}), black);
    EXPECT_EQ(Seen({-0.5f, 0.5f}), blue);
}

TEST_F(Drawing, BakedTilesLeaveNoSeamAtAnyZoom) {
    const std::vector<std::string> keys = Catalogue::SpriteKeys("tile/");
    // The test below reads alpha, so it needs a tile without any transparency of its own.
    const auto solid = std::ranges::find_if(keys, [](const std::string& key) { return Sprite(key)->opaque; });
    ASSERT_NE(solid, keys.end());
    auto& layer = Make<TileLayer>();
    // Fills the 20 by 20 cells from -10 to 9, each tile a quarter turn on from the one before, so
    // that differing edges meet.
    for (int i = 0; i < 400; ++i) layer.SetTile({i % 20 - 10, i / 20 - 10}, {Sprite(*solid), 90.f * i});

    // Against a clear background a gap shows as alpha below 255. The crooked camera position and
    // sizes let tile edges fall between pixels. The widest view reaches 9.1 + 0.027 from the
    // centre, still inside the 10 units covered; a larger size would see past the tiles and fail.
    camera.background = Color::Clear();
    camera.GetNode().SetPosition({0.013f, -0.027f});
    for (const float size : {0.11f, 0.77f, 3.3f, 9.1f}) {
        camera.orthographicSize = size;
        EXPECT_TRUE(std::ranges::all_of(TakeScreenshot().pixels, [](Pixel pixel) { return pixel.a == 255; })) << size;
    }
}

TEST_F(Drawing, ClipsNestAndEnd) {
    DrawList list({100, 100});
    list.PushClip({{0, 0}, {50, 100}});
    // A nested clip is cut by the one around it, which leaves x below 50 and y below 30. The list
    // counts y upwards, so that is bitmap row 70 and below: row 69 stays black. After the one
    // PopClip the outer clip still holds for the green fill.
    list.PushClip({{0, 0}, {100, 30}});
    list.Fill({{0, 0}, {100, 100}}, {1, 0, 0});
    list.PopClip();
    list.Fill({{0, 90}, {100, 100}}, {0, 1, 0});
    const Bitmap drawn = Drawn(list);
    EXPECT_EQ(drawn.At(49, 70), red);
    EXPECT_EQ(drawn.At(50, 70), black);
    EXPECT_EQ(drawn.At(49, 69), black);
    EXPECT_EQ(drawn.At(49, 0), green);
}

TEST_F(Drawing, SlicedBordersKeepTheirSizeUntilTheyDoNotFit) {
    const Sprite frame(std::make_shared<SpriteData>(
        SpriteData{.texture = Sprite::White()->texture, .size = {40, 40}, .slice = Insets::All(10)}));
    // Borders of 10 fit into a height of 80 and give 3 by 3 quads. A height of 10 cannot hold two
    // of them, so all borders halve to 5 and the middle row, now without height, is left out: 3 by
    // 2 quads.
    for (const auto& [height, border, quads] : {std::tuple{80.f, 10.f, 9u}, {10, 5, 6}}) {
        DrawList list({100, 100});
        list.DrawSliced(frame, {{0, 0}, {100, height}}, 1);
        // Vertex 2 is the far corner of the first quad, the corner piece, and so gives the
        // border's size both ways.
        EXPECT_EQ(list.Vertices()[2].position, (Vec2{border, border}));
        EXPECT_EQ(list.Vertices().size(), 4 * quads);
    }
}

TEST_F(Drawing, ASecondCameraFilmsItsOwnLayerAndASnapshotStays) {
    SpriteRenderer& hidden = Square(Color::White());
    hidden.sprite = Quarters();
    hidden.GetNode().layer = 5;
    // Bit n of the mask stands for layer n: the main camera keeps layer 0 alone, the second sees
    // layer 5 alone.
    camera.layerMask = 1;
    auto& second = Make<Camera>();
    second.layerMask = 1 << 5;
    second.orthographicSize = 1;
    second.SetTargetSize({64, 64});
    EXPECT_EQ(Seen({}), black);

    const Sprite snapshot = second.Snapshot();
    // Target follows what the second camera sees, while the snapshot is a picture of its own.
    // After the flip the screen shows green at the upper left, but pixel (10, 10) of the snapshot
    // is still red.
    Square(Color::White()).sprite = second.Target();
    EXPECT_EQ(Seen({-0.5f, 0.5f}), red);
    hidden.flipX = true;
    EXPECT_EQ(Seen({-0.5f, 0.5f}), green);
    EXPECT_EQ(ReadPixels(snapshot).At(10, 10), red);
}

TEST_F(Drawing, ALineIsTappedWhereItIsDrawn) {
    auto& line = Make<LineRenderer>();
    // The doubled point makes a segment without length, which must upset neither the drawing nor
    // the hit test. The line reaches 0.1 to either side; (0.55, -0.05) lies beyond both segments'
    // ends, about 0.07 from the bend, and so tests the joint.
    line.points = {{-0.8f, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.8f}};
    line.width = 0.2f;
    line.color = {1, 0, 0};
    for (const auto& [point, on] : {std::pair{Vec2{0, 0.07f}, true}, {{0.55f, -0.05f}, true}, {{0.2f, 0.2f}, false}}) {
        EXPECT_EQ(line.Contains(point), on);
        EXPECT_EQ(Seen(point), on ? red : black);
    }
}

TEST_F(Drawing, SpritesOfOneTextureTakeOneCallAndUnseenOnesNone) {
    // Additive and plain squares alternate and still have to fit one batch. The extra square at x
    // = 5 lies outside the view, so the count stays at 2000.
    for (int i = 0; i < 2000; ++i) Square({1, 1, 1, 0.5f}).additive = i % 2 == 0;
    Square(Color::White()).GetNode().SetPosition({5, 0});
    DrawList list;
    RecordScreen(list);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].quadCount, 2000u);
}

TEST_F(Drawing, LikeBatchesShareACallUnlessSomethingLiesBetweenThem) {
    const Sprite label = Sprite::FromBitmap(Bitmap({1, 1}, green));
    struct Case {
        float secondButtonAt;
        std::size_t calls;
        Pixel overFirstLabel;
    };
    // The first label covers x 10 to 30. A second plate at 50 touches nothing of the first button,
    // so the plates share one call and the labels another. At 20 it covers part of the first
    // label; the order then matters, nothing can be merged, and the pixel at x = 25 shows the
    // plate's red.
    for (const auto [secondButtonAt, calls, overFirstLabel] : {Case{50, 2, green}, {20, 4, red}}) {
        DrawList list({100, 40});
        for (const float left : {0.f, secondButtonAt}) {
            const Rect plate{{left, 0}, {left + 40, 40}};
            list.Fill(plate, {1, 0, 0});
            list.Draw(label, plate.Expanded(-10));
        }
        EXPECT_EQ(PlanDrawCalls(list.Batches()).size(), calls);
        const Bitmap drawn = Drawn(list);
        EXPECT_EQ(drawn.At(25, 20), overFirstLabel);
        EXPECT_EQ(drawn.At(int(secondButtonAt) + 20, 20), green);
    }
}

TEST_F(Drawing, TheDeviceKeepsWithinItsBudgetWhateverHasBeenShown) {
    std::set<const Texture*> shown;
    for (const std::string& key : Catalogue::SpriteKeys()) {
        const Sprite sprite(key);
        // Sprites may share a texture, and each texture needs to be drawn just once. The budget is
        // checked after every such drawing, not merely at the end.
        if (!shown.insert(sprite->texture.get()).second) continue;
        DrawList list({8, 8});
        list.Draw(sprite, {{}, sprite->size * 2});
        Drawn(list);
        EXPECT_LE(Display::Current().GetBatcher().TextureBytes(), TextureCache::budgetBytes);
    }
}

}  // namespace
}  // namespace redoubt
