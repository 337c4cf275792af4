#pragma once

#include <vector>

#include "battle/enemies/enemy_object.h"
#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace redoubt {

class Animator;

class SoldierObject final : public EnemyObject {
public:
    SoldierObject() : EnemyObject(false, 0.5f) {}

    void OnSpawn(std::span<const PositionInfo> path, const EnemySpawn& spawn) override;

    // Wired by the template.
    Ref<Animator> animator;
    Ref<SpriteRenderer> imgDie;

private:
    void Start() override;
};

/// The wheels or tracks of one vehicle: strips over which a tread pattern rolls.
class TreadRenderer final : public Renderer {
public:
    TreadRenderer(Sprite tread, std::vector<Rect> strips) : tread(std::move(tread)), strips(std::move(strips)) {}

    void Draw(DrawList& list) override;

    /// In tiles.
    float rolled = 0;

private:
    Sprite tread;
    std::vector<Rect> strips;
};

class VehicleObject final : public EnemyObject {
public:
    VehicleObject() : EnemyObject(true, 1.5f) {}

    /// Wired by the template.
    Ref<TreadRenderer> wheets;

private:
    void Update() override;
};

/// Flies an airway and hits the base at its end.
class AircraftObject : public EnemyObject {
public:
    AircraftObject() : EnemyObject(false, 1.5f) {}
};

/// Flies an airway to a landing zone, where it cannot be hurt, and leaves once all its troops are out.
class CarrierAircraftObject final : public AircraftObject {
public:
    void OnSpawn(std::span<const PositionInfo> path, const EnemySpawn& spawn) override;
    void OnReachTownhall(bool isActtackBase) override;

    /// Wired by the template, for a carrier with rotors.
    Ref<Animator> anim;

private:
    void Start() override;
    void Update() override;
    bool IsCanSpawnTrace() const override;

    bool isSpawned = false;
    int countGroupCompleteSpawn = 0;
};

}  // namespace redoubt
