/*
 * Builds small UI and scene components in the active scene, lets a Driver step frames or drag the
 * pointer, and reads back the rectangles, corners and speeds that result. The fixture's canvas is
 * the parent of the screen UI, while the world-space test makes a camera node of its own beside
 * it. Layout is read after a step or a drag. The XML test uses the driver only for its data folder
 * and checks edits by opening the saved file again.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/components/draggable_ui.h"
#include "framework/components/dynamic_grid_layout_size.h"
#include "framework/components/grayscale.h"
#include "framework/components/ui_event_controller.h"
#include "framework/components/ui_mesh.h"
#include "framework/components/vfx_stun.h"
#include "framework/components/world_space_canvas_scaler.h"
#include "framework/utils/files.h"
#include "framework/view/containers.h"
#include "framework/xml/xml_file.h"
#include "support/driver.h"

namespace redoubt {
namespace {

/// On a screen of half the reference size, so that pixels and canvas units differ.
struct SmallComponents : testing::Test {
    SmallComponents() { canvas.Add<Canvas>(); }

    // Members are initialised in this order, so the driver exists before the active scene is asked
    // for a node.
    Driver driver{{.size = {960, 540}}};
    Node& canvas = Scenes::Active().AddChild();
};

TEST_F(SmallComponents, APanelFollowsADragAlongItsFreeAxisAndTakesTapsFromTheWorld) {
    Node& panel = View().With<DraggableUI>().Size(200).Pin(Anchor::Center).AddTo(canvas);
    panel.Require<DraggableUI>().limitY = true;
    // The drag starts at the panel's centre and moves 200 by 100 pixels. At half the reference
    // size that is 400 by 200 units, and limitY keeps y at 0.
    driver.Drag({480, 270}, {680, 370});
    EXPECT_NEAR(RectOf(panel).AnchoredPosition().x, 400, 0.01);
    EXPECT_EQ(RectOf(panel).AnchoredPosition().y, 0);
    // The panel is 200 units wide, so 100 pixels. After the drag it spans 630 to 730 across and
    // 220 to 320 down, which covers the first point and not the second.
    EXPECT_TRUE(UiEventController::ClickedOnAnyUI({680, 270}));
    EXPECT_FALSE(UiEventController::ClickedOnAnyUI({480, 270}));
}

TEST_F(SmallComponents, AMeshJoinsItsMarkersAndGridCellsFillTheirPanel) {
    const auto marker = [&](Vec2 at) -> Node& { return View().Pin(Anchor::Center, at).AddTo(canvas); };
    Node &a = marker({0, 0}), &b = marker({100, 0}), &c = marker({100, -40});
    Node& mesh = View().With<UIMesh>().With<UIGrayscale>().AddTo(canvas);
    mesh.Require<UIGrayscale>().grayscale = 1;
    Node& grid = Grid(1, 10).Padding(10).Size(320, 200).With<DynamicGridLayoutSize>(3, 2).AddTo(canvas);
    driver.Step();

    mesh.Require<UIMesh>().CreateTriangle(a, b, c);
    EXPECT_EQ(mesh.Require<UIMesh>().Corners()[2].position, (Vec2{100, -40}));
    EXPECT_EQ(mesh.Require<UIMesh>().grayscale, 1);
    // Width: 320 less 20 of padding and two gaps of 10 leaves 280 for three columns, 93.33 each.
    // Height: 200 less 20 and one gap leaves 170 for two rows, 85 each.
    EXPECT_EQ(grid.Require<GridLayout>().Style().cellSize, (Vec2{93.333336f, 85}));
}

TEST_F(SmallComponents, AWorldCanvasCoversTheViewAndAStunFreezesOnlyInAPause) {
    Node& world = Scenes::Active().AddChild();
    world.Add<CameraController>(world.Add<Camera>());
    Node& cover = world.AddChild();
    cover.Add<WorldSpaceCanvasScaler>();
    const ParticleSystem& sparks = world.AddChild().Add<ParticleSystem>();
    world.Add<VfxStun>();
    driver.Step();
    // The view is 10 units high, and the 16:9 screen makes it 10 * 16 / 9 = 17.78 wide.
    EXPECT_EQ(RectOf(cover).Size(), (Vec2{17.777779f, 10}));

    // A time scale of 0 stops the particles, but a scale of 2 leaves their own speed at 1 and does
    // not double it.
    for (const auto [scale, speed] : {std::pair{0.f, 0.f}, {2.f, 1.f}}) {
        TimeController::SetTimeScale(scale);
        EXPECT_EQ(sparks.simulationSpeed, speed);
    }
}

TEST(XmlFile, EditsSurviveASave) {
    Driver driver;
    const std::string path = driver.DataFolder() / "manifest.xml";
    StaticUtils::WriteTextFile(path, R"(<app xmlns:a="urn:a"><item a:id="1"/></app>)", true);
    {
        XmlFile file(path);
        // The document already binds this prefix, and that binding wins: after the save, "a" still
        // gives "urn:a".
        file.AddNamespace("a", "urn:ignored");
        file.AddNamespace("b", "urn:b");
        file.SetAttribute(XmlFile::GetChildElement(file.Root(), "item"), "id", "7", "a");
        XmlFile::AddElement(file.Root(), "item",
                            [&](XmlFile::Element item) { file.SetAttribute(item, "id", "8", "b"); });
        // A prefix that neither the document nor AddNamespace has bound is refused.
        EXPECT_THROW(file.CreateAttribute("id", "9", "c"), std::out_of_range);
        file.Save();
    }
    const XmlFile file(path);
    EXPECT_EQ(file.CreateAttribute("x", "y", "a").namespaceUri, "urn:a");
    EXPECT_TRUE(XmlFile::GetChildElementWithAttribute(file.Root(), "item", "b:id", "8"));
    EXPECT_FALSE(XmlFile::GetChildElementWithAttribute(file.Root(), "item", "a:id", "1"));
    // By now there are two "item" children, so a lookup by name alone throws. The same call
    // succeeded above while there was one.
    EXPECT_ANY_THROW(XmlFile::GetChildElement(file.Root(), "item"));
    EXPECT_ANY_THROW(XmlFile(path + ".missing"));
}

}  // namespace
}  // namespace redoubt
