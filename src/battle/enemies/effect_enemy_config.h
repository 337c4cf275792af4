#pragma once

#include <string>
#include <vector>

#include "config/enums/objects.h"
#include "engine/core/math.h"

namespace redoubt {

/// Where each kind of enemy wears its status effects and its star badge.
struct EffectEnemyConfig {
    struct RectTranObject {
        Vec2 pos{};
        /// Before the width of the enemy's picture is applied.
        Vec2 size{1, 1};
    };
    struct EffectEnemyObject {
        ObjectIndex objectIndex{};
        RectTranObject effectDebuff{};
        RectTranObject efectStun{};
        RectTranObject effectRust{};
        /// The badge's height above the unit.
        float posStar = 0;
    };

    /// Logs an error and gives null for a kind without an entry.
    const EffectEnemyObject* GetEffectEnemyObject(ObjectIndex kind) const;

    /// Authoring, on the entry that `objectIndex` names: store the working entry there, load it from there, or
    /// overwrite it with the entry that `objectIndexCopy` names.
    void AddOrUpdate();
    void GetEffect();
    void CopyEffect();

    std::vector<EffectEnemyObject> effectEnemyObjects;

    std::string objectIndex;
    std::string objectIndexCopy;
    /// Where the last operation found its entry, or -1.
    int elementIndex = -1;
    EffectEnemyObject newEffectEnemyObject;
};

}  // namespace redoubt
