#pragma once

#include "config/enums/objects.h"
#include "config/enums/upgrades.h"
#include "engine/assets/sprite.h"
#include "engine/core/stream.h"
#include "framework/localization/text_params.h"

namespace redoubt {

/// One node of the upgrade tree, and how the player stands with it: a turret level or an ability (an "object"), or
/// one stat of such an object.
struct UpgradeItem {
    bool IsStat() const { return stat != UpgradeType::none; }
    /// An ability itself only heads its row: nothing below but its picture and texts applies to it.
    bool IsForSale() const { return IsStat() || type != ObjectType::support_ability; }

    /// Both are 0 for an object.
    int Level() const;
    int MaxLevel() const;
    /// Of the next level; at the top, of the last.
    int Cost() const;
    /// Its unlock condition is met and, for a turret, the newest stage allows it.
    bool IsOpen() const;
    /// There is nothing more to buy.
    bool IsDone() const;
    /// Fires at once, and whenever any of the above may have changed.
    Stream<Unit> Changes() const;

    Sprite Picture() const;
    std::string NameKey() const;
    /// With its present numbers and those of the next level.
    LocalizedParameter Description() const;
    /// What opens a turret.
    LocalizedParameter Condition() const;
    const char* FinishedKey() const { return IsStat() ? "uitext_common_max_level" : "menu_upgrade_sold"; }

    ObjectType type = ObjectType::undefined;
    ObjectIndex index = ObjectIndex::none;
    UpgradeType stat = UpgradeType::none;
};

}  // namespace redoubt
