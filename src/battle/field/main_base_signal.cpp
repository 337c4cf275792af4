/*
 * Puts a blinking light on the middle of each townhall. The timer in Update does no more than flip
 * isLight; the sprite follows through the subscription made in Start, which also listens to the
 * main base's health, so a lit light changes colour in mid-phase when the star count changes.
 * Spawning reads the current map, so MapController must have created one first.
 */
#include "battle/field/main_base_signal.h"

#include "battle/combat/sorting_layers.h"
#include "battle/field/map_controller.h"
#include "battle/modes/game_play_manager.h"
#include "battle/modes/stage/stars.h"
#include "engine/core/stream.h"
#include "engine/scene/node.h"

namespace redoubt {

Sprite MainBaseSignalObject::GetSprite() const {
    if (!isLight.Get()) return spriteGray;
    switch (StarsForBaseHp(GamePlayManager::instance->hpMainBase.Get())) {
        case 3: return spriteLight3Star;
        case 2: return spriteLight2Star;
        default: return spriteLight1Star;
    }
}

void MainBaseSignalObject::Start() {
    Subscribe(AnyOf(GamePlayManager::instance->hpMainBase, isLight), [this] { spriteRenderer.sprite = GetSprite(); });
}

void MainBaseSignalObject::Update() {
    cdAnim.ReduceCooldownDefaultForGameplay();
    if (cdAnim.IsCooling()) return;
    // Setting the value is what swaps the sprite. With cdAnim at 0.5, one grey and one lit phase
    // together take about 1.
    isLight.Set(!isLight.Get());
    cdAnim.Restart();
}

void MainBaseSignalManager::SpawnMainBaseSignals() {
    GetNode().DestroyChildren();
    const MapData& map = *MapController::instance->mapData;
    for (const Townhall& townhall : map.lTownhall) {
        Node& light = GetNode().AddChild("signal");
        light.SetPosition(map.ArrToWorldPos(townhall.Center()));
        light.Add<MainBaseSignalObject>(light.Add<SpriteRenderer>(Sprite(), SortingLayerGame::Overlay_base));
    }
}

}  // namespace redoubt
