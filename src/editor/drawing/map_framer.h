#pragma once

#include <optional>

#include "engine/core/math.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Fits a part of the world into its own rectangle of the interface, by moving the camera, whenever either changes its
/// size. In between the camera is the designer's, to pan and zoom while the pointer is not over the interface.
class MapFramer : public SceneSingleton<MapFramer> {
public:
    /// What is to be in view.
    void SetSubject(Rect world) { subject = world; }
    /// Leaves the camera where it is for the first subject.
    void KeepCameraOnce() { keepsCamera = true; }

private:
    void LateUpdate() override;

    std::optional<Rect> subject;
    Rect framedSubject, framedArea;
    bool keepsCamera = false;
};

/// Gives a scene the editor's camera, which the right button pans.
void AddEditorCamera(Node& scene);

}  // namespace redoubt
