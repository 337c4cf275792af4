/*
 * Defines the stored form of saved stages as nested records: the model holds stage items, and each
 * of those gathers its turrets, obstacles, abilities, enemy groups, enemies and battle-wide
 * values. Each type checks its version and then passes its fields to the stream in file order.
 * Reordering the arguments would misread files already written.
 */
#include "player/models/cheat_model.h"

#include "framework/stream/file_stream.h"

namespace redoubt {

void CheatTurretModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("CheatTurretModelItem", version, ModelVersion());
    stream.ReadOrWrite(turret, posArrayX, posArrayY, remainFire, remainHero, remainChange, rotation);
}

void CheatObstacleModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("CheatObstacleModelItem", version, ModelVersion());
    stream.ReadOrWrite(posArrayX, posArrayY, remainHp);
}

void CheatAbilityModelItem::ReadOrWrite(IFileStream& stream, int version) {
    // Both posY values have to be consumed, or the two durations after them would be read from the
    // wrong place. On reading, the second value is the one that stays.
    CheckModelVersion("CheatAbilityModelItem", version, ModelVersion());
    // The layout has posY twice, and no remainLifeTime.
    stream.ReadOrWrite(abilityType, posX, posY, posY, durationWaitActive, remainWaitActive);
}

void CheatGroupEnemyModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("CheatGroupEnemyModelItem", version, ModelVersion());
    stream.ReadOrWrite(indexGroup, indexEnemy, remainTimeSpawn);
}

void CheatEnemyModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("CheatEnemyModelItem", version, ModelVersion());
    // No field here depends on the version. One added later needs its own version condition after
    // these, as in AbilityModel.
    stream.ReadOrWrite(indexEnemy, posX, posY, remainBurn, remainActiveBurn, remainHp, indexEnemyOnGroup, numberLayer,
                       numberLine, targetPointIdx, maxHp, moveSpeed, amountStar);
}

void CheatOtherModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("CheatOtherModelItem", version, ModelVersion());
    stream.ReadOrWrite(remainHpMainBase, currency, wave, remainBuffAddGold, isBuffPlusGold, speedUp, totalDieEnemy,
                       remainFreeze);
}

void CheatStageModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("CheatStageModelItem", version, ModelVersion());
    // The nested lists sit between the stage number and the battle-wide record, so a new kind of
    // item belongs after otherModelItem.
    stream.ReadOrWrite(stage, turretModelItems, obstacleModelItems, abilityModelItems, groupEnemyModelItems,
                       enemySpawns, otherModelItem);
}

void CheatModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(stageModelItems);
}

}  // namespace redoubt
