/*
 * Builds the enabled movement components when the node wakes, then runs them each frame, pan
 * before zoom, unless a gate is shut. The two setters write to the camera directly and ask no
 * gate.
 */
#include "framework/camera/camera_controller.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace redoubt {

void CameraController::Awake() {
    SceneSingleton::Awake();
    if (panConfig.enable) lComponents.push_back(std::make_unique<CameraComponent_pan>(*this, panConfig));
    if (zoomConfig.enable) lComponents.push_back(std::make_unique<CameraComponent_zoom>(*this, zoomConfig));
}

void CameraController::Update() {
    // True while no gate has been registered, so the camera moves until some key is set to false.
    const bool isOpen = std::ranges::all_of(dictAllowUpdateCamera, [](const auto& gate) { return gate.second; });
    if (!isOpen) return;
    for (const auto& component : lComponents) component->Update();
}

// With a fit size of 5, 150 gives 7.5.
void CameraController::ResetZoom(int precent) {
    mainCamera->orthographicSize = sizeCamera * static_cast<float>(precent) / 100;
}

void CameraController::SetPosMainCamera(float x, float y) {
    Node& camera = mainCamera->GetNode();
    camera.SetPosition({x == 0 ? camera.Position().x : x, y == 0 ? camera.Position().y : y});
}

}  // namespace redoubt
