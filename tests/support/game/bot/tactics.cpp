#include "support/game/bot/tactics.h"

#include "battle/abilities/ability_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/ability_face.h"
#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/turrets/tower_manager.h"
#include "config/tables/enemy_config.h"
#include "config/tables/turret_config.h"
#include "support/game/bot/best_of.h"
#include "support/game/bot/hands.h"
#include "support/game/bot/outlook.h"

namespace redoubt {
namespace {

using enum AbilityIndex;

/// Seconds of game time: from the decision to the placing, and from there to a mine's blast.
constexpr float handling = 1, fuse = 2;
constexpr float blastRadius = 1.2f;
/// Seconds from the base at which an enemy is an emergency.
constexpr float alarm = 5;
/// Tiles beyond its range from which an enemy keeps a gun from obstacles.
constexpr float wariness = 0.7f;

const std::vector<Ref<EnemyObject>>& Enemies() {
    return EnemyManager::instance->enemyObjects;
}

bool IsReady(AbilityIndex ability) {
    if ((IsRandomBattle() || IsAbilityCount(ability)) && !AbilitySupply::IsUsable(ability)) return false;
    return !AbilityManager::instance->GetCooldown(ability)->IsCooling();
}

/// Higher for an enemy in a crowd, and for one who has come far.
double BlastWorth(const EnemyObject& target) {
    const auto crowd = std::ranges::count_if(Enemies(), [&](const Ref<EnemyObject>& other) {
        return other->IsAir() == target.IsAir() && Distance(other->Position(), target.Position()) < blastRadius;
    });
    const bool isWorthIt = crowd > 2 || target.rangeWithMainBase < 2 * alarm;
    return isWorthIt ? static_cast<double>(crowd) / (target.rangeWithMainBase + 1) : 0;
}

void Blast(Hands& hands, const Outlook& outlook, bool isAir) {
    const AbilityIndex ability = isAir ? sonic_strike : mine;
    if (!IsReady(ability)) return;
    const auto* target = BestOf(Enemies(), [isAir](const Ref<EnemyObject>& enemy) {
        return enemy->IsAir() == isAir && enemy->IsCanBeAttack() ? BlastWorth(*enemy) : 0;
    });
    if (target) hands.Place(ability, outlook.Foresee(**target, handling + fuse), isAir);
}

/// Above zero for an enemy who is about to reach the base.
double Urgency(const Ref<EnemyObject>& enemy) {
    if (!enemy->IsCanBeAttack() || enemy->objCfg->type == ObjectType::enemy_carrier_aircraft) return 0;
    return alarm - enemy->rangeWithMainBase / enemy->baseMoveSpeed;
}

void HoldTheDoor(Hands& hands, const Outlook& outlook) {
    const auto* leader = BestOf(Enemies(), Urgency);
    if (!leader || !AbilityManager::instance->abilitysOnMap.empty()) return;
    const bool isAir = (*leader)->IsAir();
    for (AbilityIndex ability : {teleport, isAir ? balloon : barricade, gas, isAir ? tetempest : emp_bomb}) {
        if (!IsReady(ability)) continue;
        hands.Place(ability, outlook.Foresee(**leader, 2 * handling), isAir);
        return;
    }
}

/// Nothing if a gun that would turn to it has an enemy to mind; else what it pays for the effort.
double ClearingWorth(const ObstacleObject& obstacle) {
    int guns = 0;
    for (const auto& turret : TowerManager::instance->lTurret) {
        const float range = turret->GetAttackRange();
        const float reach = range + obstacle.objCfg.size_collider;
        if (!IsTurretAttack(turret->ObjCfg().index) || Distance(turret->Position(), obstacle.posWorld) >= reach)
            continue;
        const auto isNear = [&](const Ref<EnemyObject>& enemy) {
            return Distance(enemy->Position(), turret->Position()) < range + wariness;
        };
        if (std::ranges::any_of(Enemies(), isNear)) return 0;
        ++guns;
    }
    return guns * static_cast<double>(obstacle.objCfg.reward_in_combat + 1) / obstacle.Hp();
}

}  // namespace

void UseAbilities(Hands& hands, const Outlook& outlook) {
    HoldTheDoor(hands, outlook);
    Blast(hands, outlook, false);
    Blast(hands, outlook, true);
}

void ClearObstacles(Hands& hands) {
    const ObstacleManager& obstacles = *ObstacleManager::instance;
    const auto marked = obstacles.GetObstacleObject(GamePlayManager::instance->posObstacleSelect.Get());
    if (marked && ClearingWorth(*marked) > 0) return;

    // A tap on the marked obstacle takes the mark away.
    const auto* best = BestOf(obstacles.lObstacle, [](const auto& obstacle) { return ClearingWorth(*obstacle); });
    if (best && hands.TapWorld((*best)->posWorld)) return;
    if (marked) hands.TapWorld(marked->posWorld);
}

}  // namespace redoubt
