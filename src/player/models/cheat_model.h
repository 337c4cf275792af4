/*
 * Plain records that together hold one moment of a battle, so that it can be kept among the
 * player's models. CheatModel owns a deque of stage snapshots, and each snapshot owns by value its
 * turrets, obstacles, abilities, spawn progress, enemies and battle-wide values. Each type
 * declares one ReadOrWrite for both directions and a ModelVersion of its own, so the layout of one
 * record type can change without renumbering the others. The describe macros list fields for
 * reflection, which is separate from the file layout.
 */
#pragma once

#include "config/enums/abilities.h"
#include "config/enums/modes.h"
#include "config/enums/objects.h"
#include "player/models/base_player_model.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace redoubt {

// Serves permanent and temporary turrets alike; CheatStageModelItem keeps them apart in two lists.
struct CheatTurretModelItem {
    ObjectIndex turret{};
    int posArrayX = 0;
    int posArrayY = 0;
    float remainFire = 0;
    float remainHero = 0;
    // The default of 0 is not the mark of a permanent turret, so code that records one has to
    // write -1 itself.
    float remainChange = 0;  ///< Until a temporary turret gives way; -1 for a permanent one.
    float rotation = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(CheatTurretModelItem, (),
                      (turret, posArrayX, posArrayY, remainFire, remainHero, remainChange, rotation))

struct CheatObstacleModelItem {
    int posArrayX = 0;
    int posArrayY = 0;
    float remainHp = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(CheatObstacleModelItem, (), (posArrayX, posArrayY, remainHp))

struct CheatAbilityModelItem {
    /// Both coordinates of an ability that has nothing on the map.
    static constexpr float notPlaced = 2147483648.0f;

    AbilityIndex abilityType{};
    // notPlaced is 2 to the power of 31, which a float holds exactly, so a test with == works. It
    // is one more than the largest 32-bit int, so test for it before converting a coordinate to
    // int.
    float posX = 0;
    float posY = 0;
    float remainLifeTime = 0;  ///< Not in the file.
    float durationWaitActive = 0;
    float remainWaitActive = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
// remainLifeTime is listed here although the file lacks it, so this list does not tell what is
// saved.
BOOST_DESCRIBE_STRUCT(CheatAbilityModelItem, (),
                      (abilityType, posX, posY, remainLifeTime, durationWaitActive, remainWaitActive))

/// How far an enemy group has spawned.
struct CheatGroupEnemyModelItem {
    int indexGroup = 0;
    int indexEnemy = 0;
    float remainTimeSpawn = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(CheatGroupEnemyModelItem, (), (indexGroup, indexEnemy, remainTimeSpawn))

struct CheatEnemyModelItem {
    ObjectIndex indexEnemy{};
    float posX = 0;
    float posY = 0;
    float remainBurn = 0;
    float remainActiveBurn = 0;
    float remainHp = 0;
    int indexEnemyOnGroup = 0;
    int numberLayer = 0;
    int numberLine = 0;
    int targetPointIdx = 0;
    // A double, while remainHp is a float: a maxHp of 16777217 becomes 16777216 as a float, so a
    // test for full health cannot count on exact equality.
    double maxHp = 0;
    double moveSpeed = 0;
    int amountStar = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(CheatEnemyModelItem, (),
                      (indexEnemy, posX, posY, remainBurn, remainActiveBurn, remainHp, indexEnemyOnGroup, numberLayer,
                       numberLine, targetPointIdx, maxHp, moveSpeed, amountStar))

/// The values of the battle as a whole.
struct CheatOtherModelItem {
    int remainHpMainBase = 0;
    std::int64_t currency = 0;
    int wave = 0;
    int remainBuffAddGold = 0;
    bool isBuffPlusGold = false;
    SpeedUpType speedUp{};
    int totalDieEnemy = 0;
    float remainFreeze = 0;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(CheatOtherModelItem, (),
                      (remainHpMainBase, currency, wave, remainBuffAddGold, isBuffPlusGold, speedUp, totalDieEnemy,
                       remainFreeze))

/// One moment of a battle. Every `remain` time is in seconds.
struct CheatStageModelItem {
    int stage = 0;
    std::vector<CheatTurretModelItem> turretModelItems;
    std::vector<CheatTurretModelItem> turretVirtualModelItems;  ///< The temporary turrets. Not in the file.
    std::vector<CheatObstacleModelItem> obstacleModelItems;
    std::vector<CheatAbilityModelItem> abilityModelItems;
    std::vector<CheatGroupEnemyModelItem> groupEnemyModelItems;
    std::vector<CheatEnemyModelItem> enemySpawns;
    CheatOtherModelItem otherModelItem;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(CheatStageModelItem, (),
                      (stage, turretModelItems, turretVirtualModelItems, obstacleModelItems, abilityModelItems,
                       groupEnemyModelItems, enemySpawns, otherModelItem))

/// The developer tools' battle snapshots, at most one per stage.
class CheatModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "CheatModel";

    // The deque does not itself hold to one snapshot per stage, so code that adds one must first
    // look for a record with the same stage.
    std::deque<CheatStageModelItem> stageModelItems;

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
};
BOOST_DESCRIBE_STRUCT(CheatModel, (), (stageModelItems))

}  // namespace redoubt
