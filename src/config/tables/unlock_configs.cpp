/*
 * Reads or writes the unlock tables and sorts the rows of turrets and abilities into groups. Two
 * tests do the sorting: whether the type is `support_ability`, and whether the row is owned. The
 * owned and non-owned lists of a kind therefore never overlap, and together they make up its full
 * list.
 */
#include "config/tables/unlock_configs.h"

#include <algorithm>

namespace redoubt {

namespace {

using Row = ObjectsUnlockConfigItem;

bool IsAbility(const Row& row) {
    return row.type == ObjectType::support_ability;
}

}  // namespace

void ObjectsUnlockConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, type);
    // One column for each slot, in slot order, so the array's size fixes the number of columns.
    for (UnlockConditionType& condition : unlockConditions) stream.ReadOrWrite(condition);
}

bool ObjectsUnlockConfigItem::IsOwned() const {
    // Looks through all five slots, not slot 0 alone: a single `owned` in any of them is enough.
    return std::ranges::count(unlockConditions, UnlockConditionType::owned) > 0;
}

ObjectsUnlockConfig::Rows ObjectsUnlockConfig::GetItemsTower() const {
    return All(std::not_fn(IsAbility));
}

ObjectsUnlockConfig::Rows ObjectsUnlockConfig::GetItemsTowerOwned() const {
    return All([](const Row& row) { return !IsAbility(row) && row.IsOwned(); });
}

ObjectsUnlockConfig::Rows ObjectsUnlockConfig::GetItemsTowerNonOwned() const {
    return All([](const Row& row) { return !IsAbility(row) && !row.IsOwned(); });
}

ObjectsUnlockConfig::Rows ObjectsUnlockConfig::GetItemsAbility() const {
    return All(IsAbility);
}

ObjectsUnlockConfig::Rows ObjectsUnlockConfig::GetItemsAbilityOwned() const {
    return All([](const Row& row) { return IsAbility(row) && row.IsOwned(); });
}

ObjectsUnlockConfig::Rows ObjectsUnlockConfig::GetItemsAbilityNonOwned() const {
    return All([](const Row& row) { return IsAbility(row) && !row.IsOwned(); });
}

void ItemUnlockConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, condition, condition_value);
}

}  // namespace redoubt
