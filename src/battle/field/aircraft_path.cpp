/*
 * Animates the line of an airway in three independent ways: its frames turn in real time, its
 * picture scrolls in game time, and its opacity pulses while it is bright. The switch between air
 * and ground picks the set of frames and restarts the pulse.
 */
#include "battle/field/aircraft_path.h"

#include "battle/combat/layers.h"
#include "battle/combat/sorting_layers.h"
#include "battle/modes/game_play_manager.h"
#include "engine/assets/catalogue.h"
#include "engine/core/time.h"
#include "framework/common/time_controller.h"

namespace redoubt {
namespace {

constexpr float dimAlpha = 0.2F;

}  // namespace

void AircraftPath::Start() {
    Subscribe(GamePlayManager::instance->isEnableAirRx, [this](bool isOn) { OnAirSwitched(isOn); });
}

void AircraftPath::OnAirSwitched(bool isOn) {
    isBright = isOn;
    // The other set's frames take over at the next turn of the cycle.
    animationStep = 0;
    lineRenderer.color.a = isOn ? 1 : dimAlpha;
    isIncreaseColor = false;
    cdChangeColor.Restart(speedChangeColor);
}

void AircraftPath::Update() {
    CycleFrames();
    // A dim line does not pulse; it stays at the opacity that OnAirSwitched gave it.
    if (isBright) ChangeColor();
    // The picture repeats after 1, so dropping whole turns changes nothing visible and keeps the
    // number small.
    lineRenderer.scroll = std::fmod(lineRenderer.scroll - speedAnim * TimeController::deltaTimeGame(), 1.F);
}

void AircraftPath::CycleFrames() {
    fpsCounter += Time::DeltaTime();
    // At 12 frames a second this waits about 0.083 seconds. The counter then starts from 0, so one
    // update turns at most one frame.
    if (fpsCounter < 1 / rangeChangeTexture) return;
    fpsCounter = 0;
    // Both sets need at least one frame, since the size is the divisor.
    animationStep = (animationStep + 1) % Frames().size();
    lineRenderer.sprite = Frames()[animationStep];
}

void AircraftPath::ChangeColor() {
    const auto progress = static_cast<float>(cdChangeColor.Progress());
    // With descrearseAColor at 0.3, opacity moves between 0.7 and 1. Flipping isIncreaseColor
    // mirrors the progress, so each half starts where the last one ended.
    lineRenderer.color.a = 1 - descrearseAColor * (isIncreaseColor ? progress : 1 - progress);
    if (cdChangeColor.IsFinished()) {
        isIncreaseColor = !isIncreaseColor;
        cdChangeColor.Restart(speedChangeColor);
    }
    cdChangeColor.ReduceCooldownDefaultForGameplay();
}

void BuildAircraftPath(Node& node) {
    node.tag = TagObject::AIRCRAFT_PATH;
    LineRenderer& line = node.Add<LineRenderer>();
    line.width = 0.7F;
    line.sortingLayer = SortingLayerGame::Vfx;
    // What the line shows until its frames first turn; it starts dim.
    line.sprite = Sprite("battle/mark/airway_off_0");

    AircraftPath& path = node.Add<AircraftPath>(line);
    path.textures = Catalogue::Frames("battle/mark/airway_on_");
    path.texturesBlur = Catalogue::Frames("battle/mark/airway_off_");
    path.rangeChangeTexture = 12;
    path.speedAnim = 0.8F;
    path.speedChangeColor = 1;
    path.descrearseAColor = 0.3F;
}

}  // namespace redoubt
