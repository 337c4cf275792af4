/*
 * Moves and zooms the camera so that a given part of the world fills this node's rectangle on the
 * screen. It acts when the subject or the rectangle differs from what was framed last, and
 * otherwise leaves the designer's panning and zooming alone.
 */
#include "editor/drawing/map_framer.h"

#include "engine/platform/screen.h"
#include "engine/ui/raycast.h"
#include "framework/camera/camera_controller.h"

namespace redoubt {
namespace {

constexpr MouseButton panButton = MouseButton::Right;

void Frame(Camera& camera, Rect world, Rect screenArea) {
    const Vec2 fit = world.Size() / screenArea.Size();
    // The tighter direction decides. A world of 20 by 10 in an area of 1000 by 250 pixels needs
    // 0.02 and 0.04 units per pixel, and 0.04 lets both fit.
    const float unitsPerPixel = std::max(fit.x, fit.y);
    const Vec2 halfScreen = Vec2(Vec2i{Screen::Width(), Screen::Height()}) / 2;
    camera.orthographicSize = halfScreen.y * unitsPerPixel;
    // The area need not be in the middle of the screen. If its centre is 100 pixels to the right,
    // the camera goes 4 units to the left at 0.04 units per pixel.
    camera.GetNode().SetPosition(world.Center() + (halfScreen - screenArea.Center()) * unitsPerPixel);
}

}  // namespace

void MapFramer::LateUpdate() {
    CameraController& camera = *CameraController::instance;
    // The permission is not changed while the pan button is held, so a pan begun over the map goes
    // on when the pointer crosses the interface.
    if (!Input::Held(panButton)) camera.SetValDictAllowUpdateCam("interface", !IsPointerOverUi());

    RectTransform& rect = RectOf(GetNode());
    // The rectangle is read right afterwards and must reflect this frame's layout.
    rect.ForceLayout();
    const Rect area = rect.ScreenRect();
    if (!subject || area.IsEmpty() || (*subject == framedSubject && area == framedArea)) return;
    framedSubject = *subject;
    framedArea = area;
    // The subject and area are recorded above even when the camera is kept, or the next frame
    // would frame them after all.
    if (!std::exchange(keepsCamera, false)) Frame(*camera.mainCamera, framedSubject, framedArea);
}

void AddEditorCamera(Node& scene) {
    Node& node = scene.AddChild("camera");
    node.Add<CameraController>(node.Add<Camera>(), CameraPanConfig{.panWithMouse = panButton},
                               CameraZoomConfig{.scrollSpeed = 0.8f});
}

}  // namespace redoubt
