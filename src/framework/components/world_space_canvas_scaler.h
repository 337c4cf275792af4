#pragma once

#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/camera/camera_controller.h"

namespace redoubt {

/// On its first frame, makes its rectangle as large as the camera's view.
class WorldSpaceCanvasScaler : public Component {
    void Start() override {
        RectTransform& rect = RectOf(GetNode());
        rect.SetSize(Vec2{Screen::Aspect(), 1} * 2 * CameraController::instance->mainCamera->orthographicSize);
        rect.SetAnchoredPosition({});
    }
};

}  // namespace redoubt
