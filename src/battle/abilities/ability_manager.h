#pragma once

#include <deque>
#include <span>
#include <vector>

#include "battle/abilities/ability_object.h"
#include "engine/core/task.h"
#include "engine/scene/templates.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class TowerObject;

struct AbilityTemplate {
    AbilityIndex abilityIndex = AbilityIndex::none;
    Template ability;
};

struct ObjAbilityCooldown {
    AbilityIndex abilityType = AbilityIndex::none;
    /// The ability is ready when this has finished.
    Cooldown cooldown;
    /// The whole cooldown in this battle's mode.
    float duration = 0;
};

/// Keeps the abilities' cooldowns, applies an ability to what the player taps and lists those on the map.
class AbilityManager : public SceneSingleton<AbilityManager> {
public:
    explicit AbilityManager(std::vector<AbilityTemplate> abilityTemplates)
        : abilityTemplates(std::move(abilityTemplates)) {}

    /// A record is made when it is first asked for, unless `isAllowNull`, and then lasts as long as the scene.
    /// Both give null for an ability without a row.
    ObjAbilityCooldown* GetInfoCooldown(AbilityIndex ability, bool isAllowNull = false);
    Cooldown* GetCooldown(AbilityIndex ability);
    void InitAbilityCooldown(AbilityIndex ability);
    void ResetCooldown(AbilityIndex ability);
    void FinishCooldown(AbilityIndex ability);
    bool isCompleteCooldownTeleport();
    void ResetAllCoolAbility();
    /// For a stage's start: items are ready, as is everything in the random mode; the rest cool down first.
    void StartAllCoolAbility();

    /// Places the ability's object and restarts its cooldown; spends nothing. Null for one that has no object.
    AbilityObject* SpawnAbility(AbilityIndex ability, Vec2 point);
    void DespawnAbility(AbilityObject& object);
    void DespawnAllAbility();

    /// Each uses the ability if it suits that target, and returns whether it did. `AbilityIndex::none` suits nothing.
    bool ActiveAbilityOnTurret(AbilityIndex ability, std::span<const Ref<TowerObject>> turrets, bool isUseCard);
    bool ActiveAbilityOnObstacle(AbilityIndex ability, Vec2i cell, Vec2 point, bool isUseCard);
    bool ActiveAbilityOnGround(AbilityIndex ability, Vec2 point, bool isUseCard);
    bool ActiveAbilityOnAirway(AbilityIndex ability, Vec2 point, bool isUseCard);
    /// Spends an item where one is due, and then goes on as `ActiveAbility`.
    void ActiveAbilityCount(AbilityIndex ability, Vec2 point, bool isEndStepTutorial, bool isUseCard);
    /// Places the ability and ends its selection.
    void ActiveAbility(AbilityIndex ability, Vec2 point, bool isEndStepTutorial);
    /// Whether a use spends an item.
    static bool IsCanSubAbility(AbilityIndex ability, bool isUseCard);

    /// Opens the shop at its items, except in the random mode.
    static Task<> ShowPopupAddAbility(AbilityIndex ability);

    /// In order of placement.
    std::vector<Ref<AbilityObject>> abilitysOnMap;

private:
    void Update() override;

    const AbilityTemplate* GetAbilityTemplate(AbilityIndex ability) const;
    bool ActiveAbilityOnRoute(std::span<const AbilityIndex> accepted, AbilityIndex ability, Vec2 point, bool isUseCard);

    std::vector<AbilityTemplate> abilityTemplates;
    std::deque<ObjAbilityCooldown> objAbilityCooldowns;
};

}  // namespace redoubt
