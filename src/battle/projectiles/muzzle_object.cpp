/*
 * Turns a muzzle flash along the line of fire and hides it 0.2 seconds after the latest shot.
 */
#include "battle/projectiles/muzzle_object.h"

#include "battle/combat/facing.h"
#include "engine/core/time.h"

namespace redoubt {
namespace {

constexpr float flashSeconds = 0.2f;

}  // namespace

void MuzzleObject::SetData(Vec2 posStart, Vec2 posEnd) {
    GetNode().SetRotation(AngleFromUp(posEnd - posStart));
}

void MuzzleObject::RunMuzzle() {
    shownFor = 0;
    // Hiding it first restarts the animation if the last flash is still showing.
    SetActive(false);
    SetActive(true);
}

void MuzzleObject::Update() {
    shownFor += Time::DeltaTime();
    if (shownFor >= flashSeconds) SetActive(false);
}

}  // namespace redoubt
