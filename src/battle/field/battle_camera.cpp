/*
 * Subscribes the shared camera to the battle's zoom step, its dialogs and the size of the screen.
 * Limits come from the map, so FitToMap does nothing until there is one.
 */
#include "battle/field/battle_camera.h"

#include "battle/field/map_controller.h"
#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/numbers.h"
#include "engine/core/stream.h"
#include "framework/camera/camera_controller.h"
#include "framework/scenes/resolution_controller.h"

namespace redoubt {
namespace {

// May be null when the camera has no such component, so callers test it first.
CameraComponent_pan* Pan() {
    return CameraController::instance->GetCameraComponent<CameraComponent_pan>();
}

void ApplyZoom(ZoomInCamType step) {
    // A larger factor gives a smaller zoom value: 1 gives 100 and 1.25 gives 75.
    const float factor = ConfigManager::GetConfig<GeneralConfig>().GetPrecentZoomIn(step);
    CameraController::instance->ResetZoom(TruncateTo((2 - factor) * 100));
    if (step == ZoomInCamType::level1 && Pan()) Pan()->ResetPanX();
}

}  // namespace

void BattleCamera::FitToMap() {
    const auto& map = MapController::instance->mapData;
    if (map && Pan()) Pan()->SetLimit(map->viewport());
}

void BattleCamera::Start() {
    GamePlayManager& battle = *GamePlayManager::instance;
    // Skip(1) passes over the first value, so only later changes of step move the camera.
    Subscribe(From(battle.zoomInCamType).Skip(1), ApplyZoom);
    Subscribe(battle.isOpepPopup, [](bool isOpen) {
        CameraController::instance->SetValDictAllowUpdateCam("gameplay_isopenpopup", !isOpen);
    });
    Subscribe(From(ResolutionController::instance->notifyChangedResolutionRx).Skip(1), [&battle] {
        // The limits are renewed first, and the current zoom step is then applied again within
        // them.
        FitToMap();
        ApplyZoom(battle.zoomInCamType.Get());
    });
}

}  // namespace redoubt
