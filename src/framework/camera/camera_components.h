#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace redoubt {

class CameraController;

struct BaseCameraConfig {
    bool enable = true;
};

struct CameraPanConfig : BaseCameraConfig {
    MouseButton panWithMouse = MouseButton::Left;
};

struct CameraZoomConfig : BaseCameraConfig {
    /// Orthographic size for each notch of the wheel.
    float scrollSpeed = 0.4f;
};

/// One way in which the player moves the camera.
class BaseCameraComponent {
public:
    explicit BaseCameraComponent(CameraController& controller) : controller(controller) {}
    virtual ~BaseCameraComponent() = default;

    virtual void Update() {}

protected:
    CameraController& controller;
};

/// Keeps the world under a held pointer, and the view inside a limit once it has one.
class CameraComponent_pan final : public BaseCameraComponent {
public:
    CameraComponent_pan(CameraController& controller, CameraPanConfig config);

    Vec2 CameraPosition() const;
    /// Ignores the limit.
    void SetCameraPosition(Vec2 position);

    /// Centres the camera on `limit` with the largest view that lies wholly inside it; that becomes the fit size.
    void SetLimit(const Rect& limit);
    /// The nearest position whose view is inside the limit. A view larger than the limit sits against one of its edges.
    Vec2 LimitCameraPos(Vec2 position) const;
    /// Back to where the camera began, ignoring the limit.
    void ResetPan();
    /// Back to the x where it began, within the limit.
    void ResetPanX();

    /// Follows the press that it last saw begin, also one that a shut gate kept from it since.
    void Update() override;

private:
    CameraPanConfig config;
    Vec2 initialCamPos;
    /// Where the camera and the pointer were when the last press that this component saw began.
    bool hasSeenPress = false;
    Vec2 cacheCamPos;
    Vec2 cacheMousePos;
    std::optional<Rect> viewport;
};

/// Follows the wheel as far as it goes, short of a size of zero.
class CameraComponent_zoom final : public BaseCameraComponent {
public:
    CameraComponent_zoom(CameraController& controller, CameraZoomConfig config);

    float CameraZoom() const;
    /// Any size, also one that the wheel cannot reach.
    void SetCameraZoom(float size);
    void ResetZoom() { SetCameraZoom(initialZoom); }

    void Update() override;

private:
    CameraZoomConfig config;
    float initialZoom;
};

}  // namespace redoubt
