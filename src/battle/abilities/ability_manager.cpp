/*
 * Decides whether an ability suits the tapped target, spends an item where one is due, places the
 * ability's object and runs the cooldowns. The calls for a turret, an obstacle, the ground and an
 * airway each accept different abilities, and then meet in ActiveAbilityCount and ActiveAbility.
 * Cooldown records and placed objects are kept in separate lists, so removing an object leaves its
 * cooldown as it is.
 */
#include "battle/abilities/ability_manager.h"

#include "battle/combat/erase_first.h"
#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/obstacles/obstacle_object.h"
#include "battle/turrets/tower_object.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "player/controllers/ability_controller.h"
#include "player/ports/analytics.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

using enum AbilityIndex;

// Teleport and gas are in both lists. Hero and hammer are in neither, as they need a turret or an
// obstacle.
constexpr std::array groundAbilities{mine, teleport, emp_bomb, barricade, gas};
constexpr std::array airwayAbilities{teleport, sonic_strike, balloon, tetempest, gas};

GameModeType Mode() {
    return GamePlayManager::instance->gameModeType;
}

const AbilityConfigItem* RowOf(AbilityIndex ability) {
    return ConfigManager::GetConfig<AbilityConfig>().GetObj(GetObjectIndex(ability));
}

// The restart must come first: after the completion it would put the whole wait back.
void StartForStage(ObjAbilityCooldown& record) {
    record.cooldown.Restart(record.duration);
    if (IsAbilityCount(record.abilityType) || Mode() == GameModeType::random) record.cooldown.CompleteCooldown();
}

// Takes one from the player's stock and reports it. The reported delta is positive; that it is a
// loss shows only in isGet being false.
void SpendItem(AbilityIndex ability) {
    AbilityController::SubAbility(ability, 1);
    const GamePlayManager& battle = *GamePlayManager::instance;
    Port<AnalyticsPort>::Get().LogEventResource({.isGet = false,
                                                 .ability = ability,
                                                 .delta = 1,
                                                 .reason = battle.GetReasonLogFirebase(),
                                                 .reasonDetail = battle.GetReasonDetail()});
}

}  // namespace

void AbilityManager::Update() {
    for (ObjAbilityCooldown& record : objAbilityCooldowns) record.cooldown.ReduceCooldownDefaultForGameplay();
}

void AbilityManager::InitAbilityCooldown(AbilityIndex ability) {
    // The true matters: without it GetInfoCooldown would call this method again, without end. The
    // check also makes a second call harmless, as a cooldown already running is not restarted.
    if (GetInfoCooldown(ability, true)) return;
    if (const AbilityConfigItem* row = RowOf(ability)) {
        // The duration is taken for the mode of this moment and kept. Adding at the end of a deque
        // does not move its other elements, so record pointers handed out earlier stay valid.
        StartForStage(objAbilityCooldowns.emplace_back(ability, Cooldown(), row->GetCooldownTime(Mode())));
    }
}

ObjAbilityCooldown* AbilityManager::GetInfoCooldown(AbilityIndex ability, bool isAllowNull) {
    if (!isAllowNull) InitAbilityCooldown(ability);
    const auto record = std::ranges::find(objAbilityCooldowns, ability, &ObjAbilityCooldown::abilityType);
    return record == objAbilityCooldowns.end() ? nullptr : &*record;
}

// Unlike GetInfoCooldown, it logs an error when the ability has no row.
Cooldown* AbilityManager::GetCooldown(AbilityIndex ability) {
    if (ObjAbilityCooldown* record = GetInfoCooldown(ability)) return &record->cooldown;
    Log::Error("error get obj cooldown {0}", EnumName(ability));
    return nullptr;
}

// Asking for the record may create it, so this also works for an ability not used before. Without
// a row it does nothing.
void AbilityManager::ResetCooldown(AbilityIndex ability) {
    if (ObjAbilityCooldown* record = GetInfoCooldown(ability)) record->cooldown.Restart(record->duration);
}

void AbilityManager::FinishCooldown(AbilityIndex ability) {
    if (ObjAbilityCooldown* record = GetInfoCooldown(ability)) record->cooldown.CompleteCooldown();
}

// Also false when teleport has no row, as there is then no cooldown to finish.
bool AbilityManager::isCompleteCooldownTeleport() {
    const Cooldown* cooldown = GetCooldown(teleport);
    return cooldown && cooldown->IsFinished();
}

// Unlike StartAllCoolAbility, this makes every existing record wait its full duration, items and
// the random mode included.
void AbilityManager::ResetAllCoolAbility() {
    for (ObjAbilityCooldown& record : objAbilityCooldowns) record.cooldown.Restart(record.duration);
}

void AbilityManager::StartAllCoolAbility() {
    std::ranges::for_each(objAbilityCooldowns, StartForStage);
}

// The pointer stays valid because the list is filled in the constructor and not changed
// afterwards.
const AbilityTemplate* AbilityManager::GetAbilityTemplate(AbilityIndex ability) const {
    const auto found = std::ranges::find(abilityTemplates, ability, &AbilityTemplate::abilityIndex);
    return found == abilityTemplates.end() ? nullptr : &*found;
}

// The template is checked before the row. An ability without a template ends quietly with null,
// and its cooldown is not restarted; one that has a template but no row is an error in the tables.
AbilityObject* AbilityManager::SpawnAbility(AbilityIndex ability, Vec2 point) {
    const AbilityTemplate* model = GetAbilityTemplate(ability);
    if (!model) return nullptr;
    const AbilityConfigItem* row = RowOf(ability);
    if (!row) Fail("the ability {} has no row", EnumName(ability));

    // The enum name becomes the node's name, and the templates build their picture paths from it,
    // so renaming an enum value also changes which pictures are looked for.
    auto& object = Instantiate(model->ability, GetNode(), EnumName(ability)).Require<AbilityObject>();
    object.GetNode().SetPosition(point);
    object.SetObjectCfg(*row);
    abilitysOnMap.emplace_back(object);
    ResetCooldown(ability);
    return &object;
}

void AbilityManager::DespawnAbility(AbilityObject& object) {
    // Taken off the list before its node is destroyed, so that the list holds no object on its way
    // out.
    EraseFirst(abilitysOnMap, &object);
    object.GetNode().Destroy();
}

// Each call shortens the list, so this takes from the back until it is empty and never walks a
// list that changes under it.
void AbilityManager::DespawnAllAbility() {
    while (!abilitysOnMap.empty()) DespawnAbility(*abilitysOnMap.back());
}

bool AbilityManager::ActiveAbilityOnTurret(AbilityIndex ability, std::span<const Ref<TowerObject>> turrets,
                                           bool isUseCard) {
    // Refusing an empty span here is what makes the front() below valid.
    if (ability != hero || turrets.empty()) return false;
    if (turrets.front()->isHero.Get()) Log::Info("Turret buffed to hero turret");
    for (const Ref<TowerObject>& turret : turrets) turret->EnableHero();
    // One use is counted for the whole span, however many turrets become heroes.
    ActiveAbilityCount(ability, {}, true, isUseCard);
    return true;
}

bool AbilityManager::ActiveAbilityOnObstacle(AbilityIndex ability, Vec2i cell, Vec2 point, bool isUseCard) {
    if (ability != hammer) return false;
    // The cell finds the obstacle; the point is only passed on. An empty cell returns false before
    // an item is spent.
    const auto obstacle = ObstacleManager::instance->GetObstacleObject(cell);
    if (!obstacle) return false;
    obstacle->BeAttackOneHit(true);
    ActiveAbilityCount(ability, point, true, isUseCard);
    return true;
}

bool AbilityManager::ActiveAbilityOnGround(AbilityIndex ability, Vec2 point, bool isUseCard) {
    return ActiveAbilityOnRoute(groundAbilities, ability, point, isUseCard);
}

bool AbilityManager::ActiveAbilityOnAirway(AbilityIndex ability, Vec2 point, bool isUseCard) {
    return ActiveAbilityOnRoute(airwayAbilities, ability, point, isUseCard);
}

// An ability outside the accepted list is refused before anything is changed or spent, so a caller
// can try another target after a false.
bool AbilityManager::ActiveAbilityOnRoute(std::span<const AbilityIndex> accepted, AbilityIndex ability, Vec2 point,
                                          bool isUseCard) {
    if (std::ranges::count(accepted, ability) == 0) return false;
    // Gas acts on the whole battle and not at a spot: the freeze starts here, and the object,
    // which only shows the cloud, goes to the zero point wherever the player tapped.
    if (ability == gas) GamePlayManager::instance->EnableFreeze();
    ActiveAbilityCount(ability, ability == gas ? Vec2{} : point, true, isUseCard);
    return true;
}

// In the random mode a use by card is free, and one without a card spends an item whatever the
// ability. In the other modes the card makes no difference: only abilities that are counted as
// items are spent.
bool AbilityManager::IsCanSubAbility(AbilityIndex ability, bool isUseCard) {
    return Mode() == GameModeType::random ? !isUseCard : IsAbilityCount(ability);
}

void AbilityManager::ActiveAbilityCount(AbilityIndex ability, Vec2 point, bool isEndStepTutorial, bool isUseCard) {
    if (IsCanSubAbility(ability, isUseCard)) SpendItem(ability);
    ActiveAbility(ability, point, isEndStepTutorial);
}

void AbilityManager::ActiveAbility(AbilityIndex ability, Vec2 point, bool isEndStepTutorial) {
    // The result may be null, as for hero or hammer. The selection and the tutorial step must end
    // all the same, so it is not checked.
    SpawnAbility(ability, point);
    GamePlayManager::instance->DisAbilitySelect(ability, true);
    if (isEndStepTutorial) Tutorial().EndStepTutorial(true);
}

// Whichever ability is asked for, the shop opens at the same category. In the random mode the task
// ends at once.
Task<> AbilityManager::ShowPopupAddAbility(AbilityIndex) {
    if (Mode() != GameModeType::random) co_await Dialogs().ShowShop(CategoryType::item);
}

}  // namespace redoubt
