#pragma once

#include <vector>

#include "battle/enemies/enemy_manager.h"
#include "battle/turrets/tower_manager.h"
#include "support/game/battle_game.h"

namespace redoubt {

/// A real battle scene into which nothing comes unless it is put there: its wave is stopped and never ends, there is
/// no tutorial, and no gun hits critically. Turrets and enemies may stand anywhere, road or not.
class Arena : public BattleGame {
public:
    /// The first stage that has a landing zone.
    static constexpr int stageWithEverything = 6;
    static constexpr double sturdy = 100'000;

    explicit Arena(GameModeType mode = GameModeType::normal, int stage = stageWithEverything);

    static EnemyManager& Enemies() { return *EnemyManager::instance; }

    /// These run the frames that it takes for the turret to be registered.
    TowerObject& Place(TurretSpawn spawn);
    template <class Turret = TowerObject>
    Turret& Place(ObjectType type, Vec2 pos, int level = 1) {
        return dynamic_cast<Turret&>(Place({.objectType = type, .pos = pos, .levelTurret = level}));
    }

    static EnemyObject& Walker(ObjectIndex kind, const std::vector<Vec2>& route, double speed = 1, double hp = sturdy,
                               int stars = 0);
    /// One that never moves, with that much of its route left.
    static EnemyObject& Stander(ObjectIndex kind, Vec2 pos, double hp = sturdy, float routeLeft = 10);
};

}  // namespace redoubt
