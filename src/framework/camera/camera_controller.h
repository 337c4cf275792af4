#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/render/camera.h"
#include "framework/camera/camera_components.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Lets the player pan and zoom a camera while nothing else owns the screen.
///
///     node.Add<CameraController>(node.Add<Camera>());
class CameraController : public SceneSingleton<CameraController> {
public:
    explicit CameraController(Camera& camera, CameraPanConfig panConfig = {}, CameraZoomConfig zoomConfig = {})
        : mainCamera(camera), panConfig(panConfig), zoomConfig(zoomConfig) {}

    /// Null for a component whose configuration is not enabled.
    template <class T>
    T* GetCameraComponent() const {
        for (const auto& owned : lComponents) {
            if (BaseCameraComponent& component = *owned; typeid(component) == typeid(T))
                return static_cast<T*>(&component);
        }
        return nullptr;
    }

    /// Opens or shuts a gate. The player moves the camera only while every gate is open.
    void SetValDictAllowUpdateCam(const std::string& key, bool val) { dictAllowUpdateCamera[key] = val; }
    /// To a percentage of the fit size.
    void ResetZoom(int precent);
    /// A coordinate of exactly 0 stays as it is. The pan limit does not hold the camera back.
    void SetPosMainCamera(float x, float y);

    const Ref<Camera> mainCamera;
    const CameraPanConfig panConfig;
    const CameraZoomConfig zoomConfig;
    /// The orthographic size at which the view fits the pan limit; 0 while there is none.
    float sizeCamera = 0;

private:
    void Awake() override;
    void Update() override;

    std::vector<std::unique_ptr<BaseCameraComponent>> lComponents;
    std::map<std::string, bool> dictAllowUpdateCamera;
};

}  // namespace redoubt
