#pragma once

#include <array>

#include "config/base_config.h"
#include "config/enums/upgrades.h"

namespace redoubt {

/// What opens a turret or ability (slot 0) and each of its stats (slots 1 to 4).
struct ObjectsUnlockConfigItem : BaseConfigItem {
    static constexpr int CONDITION_TYPE_COUNT = 5;

    void ReadOrWrite(IFileStream& stream) override;

    /// A new player has it.
    bool IsOwned() const;

    ObjectIndex index{};
    ObjectType type{};
    std::array<UnlockConditionType, CONDITION_TYPE_COUNT> unlockConditions{};
};

/// Only a `support_ability` counts as an ability here; every other row is a tower.
class ObjectsUnlockConfig : public BaseConfig<ObjectsUnlockConfigItem> {
public:
    const ObjectsUnlockConfigItem* GetItem(ObjectIndex index) const {
        return First(&ObjectsUnlockConfigItem::index, index);
    }

    Rows GetItemsTower() const;
    Rows GetItemsTowerOwned() const;
    Rows GetItemsTowerNonOwned() const;
    Rows GetItemsAbility() const;
    Rows GetItemsAbilityOwned() const;
    Rows GetItemsAbilityNonOwned() const;
};

/// What opens a counted ability.
struct ItemUnlockConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    ObjectIndex index{};
    ItemConditionType condition{};
    int condition_value = 0;
};

class ItemUnlockConfig : public BaseConfig<ItemUnlockConfigItem> {
public:
    const ItemUnlockConfigItem* GetObj(ObjectIndex index) const { return First(&ItemUnlockConfigItem::index, index); }
};

}  // namespace redoubt
