/*
 * Pans and zooms the controller's main camera from pointer input. Both components work directly on
 * that camera, so the pan reads the current orthographicSize for its scale and its limits, and a
 * zoom counts from the next pan on.
 */
#include "framework/camera/camera_components.h"

#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "framework/camera/camera_controller.h"

namespace redoubt {
namespace {

/// Unlike `std::clamp`, defined when `low` is above `high`.
float ClampLowFirst(float value, float low, float high) {
    // With low 5 and high 3, a value of 4 gives 5 and a value of 6 gives 3.
    return value < low ? low : std::min(value, high);
}

}  // namespace

CameraComponent_pan::CameraComponent_pan(CameraController& controller, CameraPanConfig config)
    : BaseCameraComponent(controller), config(config), initialCamPos(CameraPosition()) {}

Vec2 CameraComponent_pan::CameraPosition() const {
    return controller.mainCamera->GetNode().Position();
}

void CameraComponent_pan::SetCameraPosition(Vec2 position) {
    controller.mainCamera->GetNode().SetPosition(position);
}

void CameraComponent_pan::SetLimit(const Rect& limit) {
    viewport = limit;
    SetCameraPosition(limit.Center());
    // The size is half the view's height, so the width is divided by the aspect. Taking the
    // smaller fits the view inside the limit on both axes: 32 by 10 at aspect 1.6 gives min(10, 5)
    // = 5.
    controller.sizeCamera = std::min(limit.Width() / 2 / Screen::Aspect(), limit.Height() / 2);
    controller.mainCamera->orthographicSize = controller.sizeCamera;
}

Vec2 CameraComponent_pan::LimitCameraPos(Vec2 position) const {
    if (!viewport) return position;
    // The limit holds for the view's edges, so the centre stays half a view inside: from 0 to 32
    // with a half width of 8, x runs from 8 to 24. Without a limit, positions pass unchanged.
    const Vec2 halfView = Vec2{Screen::Aspect(), 1} * controller.mainCamera->orthographicSize;
    const Vec2 low = viewport->min + halfView;
    const Vec2 high = viewport->max - halfView;
    return {ClampLowFirst(position.x, low.x, high.x), ClampLowFirst(position.y, low.y, high.y)};
}

void CameraComponent_pan::ResetPan() {
    SetCameraPosition(initialCamPos);
}

void CameraComponent_pan::ResetPanX() {
    SetCameraPosition(LimitCameraPos({initialCamPos.x, CameraPosition().y}));
}

void CameraComponent_pan::Update() {
    // A press that was already held when the component was made grips the map where it is then.
    const bool isFirst = Input::Held(config.panWithMouse) && !hasSeenPress;
    if (Input::Down(config.panWithMouse) || isFirst) {
        hasSeenPress = true;
        cacheCamPos = CameraPosition();
        cacheMousePos = Input::PointerPosition();
    }
    if (!Input::Held(config.panWithMouse)) return;

    // The screen's height shows twice the orthographic size: at size 5 and 1000 pixels, a drag of
    // 100 pixels moves 1 unit.
    const float unitsPerPixel = 2 * controller.mainCamera->orthographicSize / static_cast<float>(Screen::Height());
    // Measured from the press, not from the last frame, so what the limit cuts off does not add up
    // as drift. The minus makes the map follow the pointer.
    SetCameraPosition(LimitCameraPos(cacheCamPos - (Input::PointerPosition() - cacheMousePos) * unitsPerPixel));
}

CameraComponent_zoom::CameraComponent_zoom(CameraController& controller, CameraZoomConfig config)
    : BaseCameraComponent(controller), config(config), initialZoom(CameraZoom()) {}

float CameraComponent_zoom::CameraZoom() const {
    return controller.mainCamera->orthographicSize;
}

void CameraComponent_zoom::SetCameraZoom(float size) {
    controller.mainCamera->orthographicSize = size;
}

void CameraComponent_zoom::Update() {
    // Positive notches shrink the size and so zoom in: 5 at speed 0.5 becomes 4.5. A step that
    // would reach zero is dropped whole, not shortened.
    const float notches = Input::Wheel().y;
    if (notches == 0) return;

    // A size of zero or less would turn the view inside out.
    if (const float size = CameraZoom() - notches * config.scrollSpeed; size > 0) SetCameraZoom(size);
}

}  // namespace redoubt
