#include "battle/field/battle_camera.h"

#include <algorithm>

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

/// In tiles: about what the HUD covers along the edges of the screen.
constexpr float hudDepth = 1;

CameraComponent_pan* Pan() {
    return CameraController::instance->GetCameraComponent<CameraComponent_pan>();
}

void ApplyZoom(ZoomInCamType step) {
    const float factor = ConfigManager::GetConfig<GeneralConfig>().GetPrecentZoomIn(step);
    CameraController::instance->ResetZoom(TruncateTo((2 - factor) * 100));
    if (step == ZoomInCamType::level1 && Pan()) Pan()->ResetPanX();
}

Rect AreaOfBases(const MapData& map) {
    const auto areaOf = [&](const Townhall& base) {
        return Rect::Around(map.ArrToWorldPos(base.Center()), Vec2{1, 1} * Townhall::side);
    };
    Rect all = areaOf(map.GetFirstTownhall());
    for (const Townhall& base : map.GetTownhalls())
        all = {Min(all.min, areaOf(base).min), Max(all.max, areaOf(base).max)};
    return all;
}

/// The nearest value from `low` to `high`, or the middle between them where they have crossed.
float ClampOrSplit(float value, float low, float high) {
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

void BattleCamera::FitToMap() {
    const auto& map = MapController::instance->mapData;
    if (map && Pan()) Pan()->SetLimit(map->viewport());
}

void BattleCamera::BringBasesIntoView() {
    if (!Pan()) return;
    const Rect bases = AreaOfBases(*MapController::instance->mapData).Expanded(hudDepth);
    const Rect view = CameraController::instance->mainCamera->ViewRect();
    const Vec2 center = view.Center(), low = bases.max - view.Size() / 2, high = bases.min + view.Size() / 2;
    const Vec2 nearest{ClampOrSplit(center.x, low.x, high.x), ClampOrSplit(center.y, low.y, high.y)};
    Pan()->SetCameraPosition(Pan()->LimitCameraPos(nearest));
}

void BattleCamera::Start() {
    GamePlayManager& battle = *GamePlayManager::instance;
    Subscribe(From(battle.zoomInCamType).Skip(1), ApplyZoom);
    Subscribe(battle.isOpepPopup, [](bool isOpen) {
        CameraController::instance->SetValDictAllowUpdateCam("gameplay_isopenpopup", !isOpen);
    });
    Subscribe(From(ResolutionController::instance->notifyChangedResolutionRx).Skip(1), [&battle] {
        FitToMap();
        ApplyZoom(battle.zoomInCamType.Get());
    });
}

}  // namespace redoubt
