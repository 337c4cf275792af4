#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/common/cooldown.h"

namespace redoubt {

class TowerObject;
struct BattleState;

/// Carries the turrets of one cell to another. The battle is paused from the pick until the move is made or given up.
/// Where the ability's row has an activity time, they go back after it; only the latest such move is undone, and its
/// turrets stay chosen until they are back.
class TurretMove {
public:
    using Turrets = std::vector<Ref<TowerObject>>;

    explicit TurretMove(BattleState& state) : state(state) {}
    virtual ~TurretMove() = default;

    bool IsTowerObjMove() const { return !towerObjMoves.empty(); }
    bool IsSameTowerObjMove(Vec2i cell) const;
    /// Whether a move is waiting to be undone.
    bool isMoveOldPos() const { return pendingReturn.has_value(); }

    /// Picks these up, in place of any that were.
    void SetTowerObjMove(Turrets turrets);
    /// Sets them down, and uses the ability.
    virtual void CompleteMoveTower(Vec2 pos, Vec2i cell, bool isUseCard);
    void RemoveTowerObjMove(const TowerObject& turret);
    void RemoveAllTowerObjMove();
    /// Drops the chosen turrets unless they wait to go back; a pick in hand no longer holds the battle either way.
    void RemoveTowerObjMoveUnlessReturning();

    /// Of the slide, in real seconds.
    float durationMoveTurret = 0.2F;

protected:
    void AdvanceTurretReturns();
    void ForgetTurretMoves();

private:
    struct Return {
        Turrets turrets;
        Vec2i oldPosArrayTurretMove;
        Cooldown coolDownTurretMove;
    };

    void PlanReturn(const Turrets& turrets, float seconds);
    void RestorePauseAfterPick();
    void MoveTurrets(const Turrets& turrets, Vec2 pos, Vec2i cell) const;

    BattleState& state;
    Turrets towerObjMoves;
    /// The pause flag as the first pick found it.
    std::optional<bool> isPauseAfterMoveTower;
    std::optional<Return> pendingReturn;
};

}  // namespace redoubt
