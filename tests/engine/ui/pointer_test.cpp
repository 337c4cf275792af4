/*
 * Checks which node a pointer reaches and when a press becomes a click, with taps and drags in
 * screen pixels from the bottom left. Buttons made by MakeButton add their names to one shared
 * list, so its contents show which handlers ran and in what order. The tests cover the path from a
 * hit to the node that handles it: draw order, masks, groups, covers, and canvases on the screen
 * or in the world.
 */
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/raycast.h"
#include "engine/ui/ui_fixture.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using UiPointer = UiFixture;

TEST_F(UiPointer, AClickNeedsPressAndReleaseOnTheSameUsableButton) {
    Button& button = MakeButton(AddBox(canvas, "button", {200, 100}));
    std::vector<bool> presses;
    button.Subscribe(button.onPressedChanged, [&](bool pressed) { presses.push_back(pressed); });

    driver.Drag({50, 50}, {500, 50});
    driver.Drag({500, 50}, {50, 50});
    button.SetInteractable(false);
    driver.TapAt({50, 50});
    button.SetInteractable(true);
    canvas.Add<CanvasGroup>().interactable = false;
    driver.TapAt({50, 50});
    EXPECT_THAT(clicks, IsEmpty());

    // Both the button and the group above it have to be usable; either one alone blocked the taps
    // before.
    canvas.Require<CanvasGroup>().interactable = true;
    driver.Drag({50, 50}, {150, 50});
    EXPECT_THAT(clicks, ElementsAre("button"));
    // The first drag gives one press and its end, the last drag the other. The drag that began
    // outside and the two taps while disabled press nothing.
    EXPECT_THAT(presses, ElementsAre(true, false, true, false));
}

TEST_F(UiPointer, AButtonThatShrinksUnderTheFingerStillClicksAndMayDestroyItself) {
    Node& node = AddBox(canvas, "button", {200, 100});
    Button& button = MakeButton(node);
    button.Subscribe(button.onPressedChanged, [&] { node.SetLocalScale(0.8f); });
    button.Subscribe(button.onClick, [&] { node.Destroy(); });
    // The press shrinks the button to 160 pixels, so at x 195 the finger is no longer over it on
    // release, and it must click all the same. The second tap finds the button destroyed, hence a
    // single click.
    driver.TapAt({195, 50});
    driver.TapAt({50, 50});
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(UiPointer, APressBubblesUpUntilACoverSwallowsIt) {
    Node& backdrop = canvas.AddChild("backdrop");
    MakeButton(backdrop);
    AddBox(backdrop, "picture", {100, 100}).Add<Image>(Color::White());
    Node& panel = AddBox(backdrop, "panel", {400, 400}, {200, 0});
    panel.Add<Cover>();
    MakeButton(AddBox(panel, "ok", {200, 100}));

    // This point is on the panel but beside its button, so the cover keeps the press from the
    // backdrop. The next tap has no cover in its way and climbs from the picture to the backdrop.
    driver.TapAt({500, 300});
    driver.TapAt({50, 50});
    driver.Drag({220, 50}, {320, 50});
    EXPECT_THAT(clicks, ElementsAre("backdrop", "ok"));
}

TEST_F(UiPointer, RayCastsFollowDrawingOrderMasksGroupsAndRotation) {
    const auto addPicture = [](Node& parent, const char* name) -> Node& {
        return AddBox(parent, name, {400, 400}).Add<Image>(Color::White()).GetNode();
    };
    const auto namesAt = [](Vec2 point) {
        std::vector<std::string> names;
        for (const Node* node : RaycastAllUi(point)) names.push_back(node->name);
        return names;
    };
    addPicture(canvas, "raised").Add<Canvas>(5);
    Node& window = AddBox(canvas, "window", {100, 100});
    window.Add<RectMask>();
    addPicture(window, "masked");
    addPicture(canvas, "turned").SetLocalRotation(45);
    addPicture(canvas, "ghost").Add<CanvasGroup>().blocksRaycasts = false;

    // The topmost comes first: the nested canvas of order 5, although it was added first, then
    // later siblings before earlier ones. The ghost lets rays through.
    EXPECT_THAT(namesAt({10, 50}), ElementsAre("raised", "turned", "masked"));
    // The mask ends at x 100, and the picture turned about its bottom left corner no longer covers
    // this low point, though its upright square would.
    EXPECT_THAT(namesAt({250, 10}), ElementsAre("raised"));
    driver.MovePointer({900, 900});
    EXPECT_FALSE(IsPointerOverUi());
}

TEST_F(UiPointer, ReachesACanvasInTheWorldThroughTheCamera) {
    Node& camera = Scenes::Active().AddChild();
    camera.Add<Camera>().orthographicSize = 5.4f;
    camera.SetPosition({10, 0});
    Node& world = Scenes::Active().AddChild("world");
    world.Add<Canvas>(100, RenderSpace::World);
    world.SetLocalScale(1 / PixelsPerUnit);
    Node& marker = AddBox(world, "marker", {128, 128});
    MakeButton(marker);
    marker.SetPosition({12, 1});
    // The view is 2 * 5.4 units high on 1080 pixels, so 100 pixels to the unit. The marker is 2
    // right and 1 up from the camera, which is the screen centre: 960 + 200, 540 + 100.
    EXPECT_THAT(marker, CoversPixels(1160, 640, 100, 100));

    driver.Tap("marker");
    // The overlay now lies over the marker on screen and takes the tap first, even though the
    // world canvas has the order 100.
    MakeButton(canvas.AddChild("overlay"));
    driver.TapAt({1200, 700});
    EXPECT_THAT(clicks, ElementsAre("marker", "overlay"));
}

}  // namespace
}  // namespace redoubt
