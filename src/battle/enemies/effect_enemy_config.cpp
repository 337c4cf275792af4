/*
 * Looks up and edits where status effects sit on each kind of enemy. The editing methods work on
 * the named entry and leave in `elementIndex` where it was found.
 */
#include "battle/enemies/effect_enemy_config.h"

#include "battle/effects/entries_by_kind.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {

const EffectEnemyConfig::EffectEnemyObject* EffectEnemyConfig::GetEffectEnemyObject(ObjectIndex kind) const {
    const EffectEnemyObject* entry = FindEntryOfKind(effectEnemyObjects, kind);
    if (!entry) Log::Error("[ERROR EFFECT] {}", EnumName(kind));
    return entry;
}

void EffectEnemyConfig::AddOrUpdate() {
    // Searched before the store, so a kind that had no entry yet leaves -1 here even though it is
    // then stored.
    elementIndex = PositionOfKind(effectEnemyObjects, objectIndex);
    StoreAsKind(effectEnemyObjects, objectIndex, newEffectEnemyObject);
}

void EffectEnemyConfig::GetEffect() {
    elementIndex = PositionOfKind(effectEnemyObjects, objectIndex);
    if (elementIndex >= 0) newEffectEnemyObject = effectEnemyObjects[elementIndex];
}

void EffectEnemyConfig::CopyEffect() {
    const int source = PositionOfKind(effectEnemyObjects, objectIndexCopy);
    elementIndex = PositionOfKind(effectEnemyObjects, objectIndex);
    // Both entries have to exist already; copying does not create a missing target.
    if (source >= 0 && elementIndex >= 0) StoreAsKind(effectEnemyObjects, objectIndex, effectEnemyObjects[source]);
}

}  // namespace redoubt
