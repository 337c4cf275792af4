/*
 * Carries one obstacle from its set-up to its fall. Damage and restored hit points end in the same
 * teardown, which cancels the player's choice of it, pays the reward unless told not to, opens the
 * ground under its square and has the manager unlist it. The hit points alone tell whether it
 * still stands, so hits and restores test them before and after the change, and a second fall
 * cannot start. SetData has to come first, as it gives the obstacle its life, its reward and its
 * bar.
 */
#include "battle/obstacles/obstacle_object.h"

#include <optional>

#include "battle/combat/formula.h"
#include "battle/effects/explosion_manager.h"
#include "battle/field/map_controller.h"
#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/overlay/hp_bar.h"
#include "battle/overlay/info_object_presenter.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/numbers.h"
#include "player/controllers/mission_controller.h"
#include "widgets/audio/audio_controller.h"

namespace redoubt {
namespace {

constexpr float smallBlast = 1.5F;
constexpr float bigBlast = 3;
constexpr int blastOrder = 100;

// Medium and large objects share a mission. AdBonusFor also reads this to see which types earn its
// bonus, so a type added here becomes eligible there too.
std::optional<MissionType> MissionFor(ObjectType type) {
    switch (type) {
        case ObjectType::house: return MissionType::defeat_house;
        case ObjectType::small_object: return MissionType::defeat_small_object;
        case ObjectType::medium_object:
        case ObjectType::large_object: return MissionType::defeat_medium_object_and_large_object;
        default: return std::nullopt;
    }
}

// Zero unless the buff is running and the type is a tree, a stone or one with a mission.
std::int64_t AdBonusFor(ObjectType type) {
    const GamePlayManager& battle = *GamePlayManager::instance;
    const bool qualifies = type == ObjectType::tree || type == ObjectType::stone || MissionFor(type);
    if (!qualifies || !battle.buffActivatingRx.Contains(AdBuffType::buff_gold_kill_object)) return 0;
    return ConfigManager::GetConfig<GeneralConfig>().GetAdBuffAdd(AdBuffType::buff_gold_kill_object,
                                                                  battle.gameModeType);
}

}  // namespace

void ObstacleObject::SetData(const StaticObjectConfigItem& row, Vec2i keyCell, Vec2 centre, int side) {
    objCfg = row;
    posArray = keyCell;
    posWorld = centre;
    size = side;
    hpMax = static_cast<float>(row.hp_init);
    // Fills hp from hpMax, so hpMax has to be set by now.
    ResetData();
    rewardDestroy = row.GetRewardInCombat(GamePlayManager::instance->gameModeType);
    hpBar = InfoObjectPresenter::instance->SpawnHpBar(centre, std::string(EnumName(row.index)), hp, hpMax,
                                                      row.size_collider, false);
}

void ObstacleObject::BeAttack(double damage, bool isCriticle) {
    // Without this a late bullet would pay the reward and open the ground a second time.
    if (IsDestroy()) return;
    if (isCriticle) InfoObjectPresenter::instance->SpawnCritle(posWorld);
    hp.Add(-static_cast<float>(damage));
    if (IsDestroy()) DesObstacle(false);
}

void ObstacleObject::BeAttackOneHit(bool isFromHammer) {
    if (isFromHammer) {
        // Has to be set before the hit below, because PayReward reads it inside that call.
        bonusFromSkillCard = TruncateTo<std::int64_t>(
            Formula::CardAmount(SkillCardBuffType::increase_gold_from_kill_object, SkillCardBuffTarget::hammer));
    }
    // One more than what is left: with 40 left it takes 41, which always reaches the 0 or less
    // that counts as destroyed.
    BeAttack(Hp() + 1, false);
}

void ObstacleObject::SetHp(float value) {
    if (IsDestroy()) return;
    hp.Set(value);
    if (IsDestroy()) DesObstacle(true);
}

void ObstacleObject::RunImpact(ObjectType turretType, Vec2 point, float impactSize) {
    // One that has gone could never give the effect back.
    if (!IsDestroy()) impacts.Run(turretType, point, impactSize);
}

// Setting hp directly skips DesObstacle, so nothing is paid here. The bar's reference is emptied
// as it is given back, so a second call cannot return a bar that already serves another owner.
void ObstacleObject::Retire() {
    hp.Set(0);
    impacts.ReturnAll();
    if (const auto bar = std::exchange(hpBar, nullptr)) bar->DestroyHp();
}

void ObstacleObject::DesObstacle(bool isIngoreReward) {
    GamePlayManager& battle = *GamePlayManager::instance;
    if (battle.IsSameObstacleSelected(posArray)) battle.CancelObstacleSelect();
    if (!isIngoreReward) PayReward();

    // Column by column from the left, each from the bottom.
    const Vec2 lowerLeft = posWorld - Vec2{1, 1} * (static_cast<float>(size - 1) / 2);
    // With a side of 2 and a middle of (5, 5) the tiles run from (4.5, 4.5) to (5.5, 5.5). A side
    // of 1 gives the middle alone.
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) MapController::instance->AddPosEmptyGround(lowerLeft + Vec2(Vec2i{i, j}));
    }
    ObstacleManager::instance->DespawnObstacleObject(*this);
}

void ObstacleObject::PayReward() {
    if (const auto mission = MissionFor(objCfg.type))
        MissionController::AddProgress(MissionCategoryType::daily_mission, *mission, 1, false);
    AudioController::PlaySound(AudioKey::destroyObstacle);
    ExplosionManager::instance->SpawnExplosion(posWorld, size > 1 ? bigBlast : smallBlast, blastOrder, false);
    // The base reward was fixed at set-up, but the ad bonus counts only if its buff runs at the
    // moment of the fall.
    GamePlayManager::instance->ReceviedObjectDestroy(posWorld,
                                                     rewardDestroy + AdBonusFor(objCfg.type) + bonusFromSkillCard);
}

}  // namespace redoubt
