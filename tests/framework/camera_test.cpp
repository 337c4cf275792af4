/*
 * Drives a camera by pointer, wheel and window size, and checks where it pans and how far it
 * zooms. The driver turns input into frames, the controller passes them to its pan component
 * unless a gate is shut, and the results are read from the node and the camera. The window of 1000
 * by 500 at size 5 shows 20 by 10 units, so one pixel is 0.02 units.
 */
#include <gtest/gtest.h>

#include "engine/core/stream.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "framework/camera/camera_controller.h"
#include "framework/scenes/resolution_controller.h"
#include "support/driver.h"

namespace redoubt {
namespace {

struct MapCamera : testing::Test {
    MapCamera() { pan.SetLimit(map); }

    const Rect map = Rect::Around({0, 0}, {20, 20});
    // Members are built in this order: the driver has to come before the node taken from the
    // active scene, and the constructor's body sets the limit last, when pan exists.
    Driver driver{{.size = {1000, 500}}};
    Node& node = Scenes::Active().AddChild("camera");
    Camera& camera = node.Add<Camera>();
    CameraController& controller = node.Add<CameraController>(camera);
    CameraComponent_pan& pan = *controller.GetCameraComponent<CameraComponent_pan>();
};

TEST_F(MapCamera, KeepsTheMapUnderThePointerAndTheViewInsideIt) {
    EXPECT_EQ(camera.orthographicSize, 5);
    driver.Drag({500, 300}, {300, 200});
    // A drag of 100 pixels moves the view by 2 units. It stays at 0 across, since the view is as
    // wide as the map; upwards it stops at 5, where the view's edge meets the map's at 10.
    EXPECT_NEAR(node.Position().y, 2, 1e-4);
    EXPECT_EQ(node.Position().x, 0);
    driver.Drag({500, 490}, {500, 10});
    EXPECT_EQ(node.Position().y, 5);

    controller.SetPosMainCamera(0, -1.12f);
    // A zero leaves its axis as it was, so the earlier -1.12 stays. This call does not hold to the
    // limit either, since x may reach 3.
    controller.SetPosMainCamera(3, 0);
    EXPECT_EQ(node.Position(), (Vec2{3, -1.12f}));

    controller.ResetZoom(120);
    // At size 6 the view is 24 wide on a map of 20, so the limits cross: the lower is 2 and the
    // upper -2. The lower is tested first, so 1.9 becomes 2, while 2 passes it and is cut to -2.
    EXPECT_EQ(pan.LimitCameraPos({1.9f, 0}).x, 2);
    EXPECT_EQ(pan.LimitCameraPos({2, 0}).x, -2);
}

TEST_F(MapCamera, TheWheelZoomsPastTheFitWithoutMovingThePanButNeverToZero) {
    driver.Wheel(5);
    // Each wheel step is worth 0.4: five steps take 5 to 3, and a hundred back take it to 43.
    EXPECT_NEAR(camera.orthographicSize, 3, 1e-5);
    driver.Drag({900, 250}, {100, 250});
    const float x = node.Position().x;
    EXPECT_GT(x, 1);
    driver.Wheel(-100);
    EXPECT_NEAR(camera.orthographicSize, 43, 1e-4);
    EXPECT_EQ(node.Position().x, x);
    // Would give 43 - 80 = -37, so the size stays as it is.
    driver.Wheel(200);
    EXPECT_NEAR(camera.orthographicSize, 43, 1e-4);
}

TEST_F(MapCamera, StaysStillWhileAnyGateIsShut) {
    // One shut gate is enough to hold the camera, even with another open.
    controller.SetValDictAllowUpdateCam("popup", false);
    controller.SetValDictAllowUpdateCam("tutorial", true);
    driver.Drag({500, 300}, {500, 200});
    driver.Wheel(1);
    EXPECT_EQ(node.Position(), Vec2{});
    EXPECT_EQ(camera.orthographicSize, 5);

    controller.SetValDictAllowUpdateCam("popup", true);
    driver.Drag({500, 300}, {500, 200});
    EXPECT_GT(node.Position().y, 1);
}

TEST_F(MapCamera, APressHeldAcrossAShutGateFollowsItsWholeMovementOnceItOpens) {
    driver.MovePointer({500, 300});
    driver.SetButton(true);
    controller.SetValDictAllowUpdateCam("popup", false);
    driver.MovePointer({500, 200});
    EXPECT_EQ(node.Position(), Vec2{});
    controller.SetValDictAllowUpdateCam("popup", true);
    driver.Step();
    EXPECT_NEAR(node.Position().y, 2, 1e-4);
    driver.SetButton(false);

    // A press that began behind the gate counts from the one before it, which began at y 350.
    node.SetPosition({});
    driver.TapAt({500, 350});
    controller.SetValDictAllowUpdateCam("popup", false);
    driver.MovePointer({500, 250});
    driver.SetButton(true);
    controller.SetValDictAllowUpdateCam("popup", true);
    driver.Step();
    EXPECT_NEAR(node.Position().y, 2, 1e-4);
    // The grip is still at 350, so 150 pixels make 3 units.
    driver.MovePointer({500, 200});
    EXPECT_NEAR(node.Position().y, 3, 1e-4);
}

// Needs its own setup, because the fixture would build the camera before the button could be
// pressed.
TEST(MapCameraStart, APressHeldSinceBeforeTheCameraGripsTheMapWhereItIs) {
    Driver driver{{.size = {1000, 500}}};
    driver.MovePointer({500, 300});
    driver.SetButton(true);
    Node& node = Scenes::Active().AddChild("camera");
    CameraController& controller = node.Add<CameraController>(node.Add<Camera>());
    controller.GetCameraComponent<CameraComponent_pan>()->SetLimit(Rect::Around({0, 0}, {20, 20}));
    driver.Step();
    EXPECT_EQ(node.Position(), Vec2{});
    driver.MovePointer({500, 200});
    EXPECT_NEAR(node.Position().y, 2, 1e-4);
}

TEST_F(MapCamera, RefitsOnceForEachResize) {
    int refits = 0;
    // Skips the first value, so that only later changes of size are counted.
    controller.Subscribe(From(node.Add<ResolutionController>().notifyChangedResolutionRx).Skip(1), [&] {
        pan.SetLimit(map);
        ++refits;
    });
    driver.Wait(1);
    Screen::Resize({500, 1000});
    driver.Wait(2);
    EXPECT_EQ(refits, 1);
    // In the tall window the map's height sets the fit: half of 20 is 10, which leaves the width
    // partly out of view.
    EXPECT_EQ(camera.orthographicSize, 10);
}

}  // namespace
}  // namespace redoubt
