#pragma once

#include "config/enums/abilities.h"
#include "config/enums/objects.h"
#include "config/enums/upgrades.h"
#include "engine/core/observable.h"
#include "framework/common/encrypt_int.h"

#include <string>

namespace redoubt {

struct AbilityMine;
struct AbilityTeleport;

/// The stock of consumable abilities, and the levels of the three that are upgraded instead: mine, sonic strike and
/// teleport. During a random-mode battle the stock is that battle's own.
class AbilityController {
public:
    /// Null for an ability that has no stock. The operations below throw for those.
    static Observable<EncryptInt>* GetCount(AbilityIndex ability);
    static bool IsAllowSelectAbility(AbilityIndex ability);
    static void AddAbility(AbilityIndex ability, int count);
    /// Uses items in a battle. The stock may go below zero.
    static void SubAbility(AbilityIndex ability, int count);
    static void SetAbility(AbilityIndex ability, int count);
    static void AddAbilityRandom(AbilityIndex ability, int count);
    static void SubAbilityRandom(AbilityIndex ability, int count);

    static AbilityTeleport& GetAbilityTeleport();
    static AbilityMine& GetAbilityMine();
    static AbilityMine& GetAbilitySonicStrike();

    /// Any object but the mine and the sonic strike means the teleport, which has one level whatever the stat.
    /// Null for a stat that the ability does not have.
    static Observable<int>* GetLevel(ObjectIndex index, UpgradeType stat);
    static Observable<int>& GetLevelAbilityTeleport();
    static Observable<int>* GetLevelAbilityMine(UpgradeType stat);
    static Observable<int>* GetLevelAbilitySonicStrike(UpgradeType stat);

    /// Raises a stat and reports it. `UpgradeController::Upgrade` takes the price.
    static void UpgradeAbility(ObjectIndex index, UpgradeType stat, int levels, const std::string& logId);
    static void UpgradeAbilityTeleport(int levels);
    static void UpgradeAbilityMine(UpgradeType stat, int levels);
    static void UpgradeAbilitySonicStrike(UpgradeType stat, int levels);

    /// For developer tools: sets a level of one of the abilities that work on a cooldown.
    static void SetAbilityCooldown(ObjectIndex index, UpgradeType stat, int level);
    static void SetAbilityTeleport(int level);
    static void SetAbilityMine(UpgradeType stat, int level);
    static void SetAbilitySonicStrike(UpgradeType stat, int level);
};

}  // namespace redoubt
