#pragma once

#include "config/enums/objects.h"
#include "config/enums/upgrades.h"
#include "engine/core/stream.h"

#include <optional>
#include <vector>

namespace redoubt {

struct ItemUnlockConfigItem;
struct ObjectsUpgradeConfigItem;
struct SkillCardConfigItem;

/// Whether a turret, stat, skill card or battle item is open to the player, as a test and as something to follow.
/// An object has five condition slots: slot 0 gates the object, and slot n its n-th stat.
class ConditionController {
public:
    static UnlockConditionType GetUnlockConditionType(ObjectIndex index, int slot);
    static bool IsPassCondition(ObjectType type, ObjectIndex index, int slot);
    /// The condition is always met.
    static bool IsAutoPassCondition(UnlockConditionType condition);
    static bool IsAutoPassCondition(ObjectIndex index, int slot);
    /// The condition asks for a turret.
    static bool IsUseUnlockTower(UnlockConditionType condition);
    static bool IsUseUnlockTower(ObjectIndex index, int slot);

    /// Whether the turret that a condition asks for is owned; always true when it asks for none.
    static const Observable<bool>& GetConditionUnlockTower(UnlockConditionType condition);
    /// The level of the object's own stat that a condition asks for; always 0 when the condition is always met.
    static const Observable<int>& GetCondition(ObjectType type, const ObjectsUpgradeConfigItem& row,
                                               UnlockConditionType condition);
    static const Observable<int>& GetCondition(ObjectType type, ObjectIndex index, UnlockConditionType condition);
    static const Observable<int>& GetCondition(ObjectType type, const ObjectsUpgradeConfigItem& row, int slot);
    static const Observable<int>& GetCondition(ObjectType type, ObjectIndex index, int slot);

    /// A turret can be bought only while the newest stage allows it. Stats always pass.
    static bool IsPassConditionStage(ObjectIndex index, UpgradeType stat);
    /// -1 when no stage has it.
    static int GetFirstStageHasTurret(ObjectIndex index);

    static bool IsPassSkillCardCondition(const SkillCardConfigItem& card);
    /// One stream for each condition; a card without any has one that is true.
    static std::vector<Stream<bool>> GetListConditionRx(const SkillCardConfigItem& card);
    /// Whether all are met: at once, and at each change.
    static Stream<bool> IsPassConditionUnlockSkillCardRx(const SkillCardConfigItem& card);

    /// An item without a row is always usable.
    static bool IsPassItemCondition(ObjectIndex item);
    static bool IsPassItemCondition(const ItemUnlockConfigItem* row);
    /// The stage to clear; -1 without a row.
    static int GetValueCondition(ObjectIndex item);
    static int GetValueCondition(const ItemUnlockConfigItem* row);
    /// Fires at once, and whenever `IsPassItemCondition` is worth asking again. Nothing for an item that needs no
    /// stage.
    static std::optional<Stream<Unit>> GetItemCondition(ObjectIndex item);
    static std::optional<Stream<Unit>> GetItemCondition(const ItemUnlockConfigItem* row);
};

}  // namespace redoubt
