/*
 * Lists the critical-hit factors and chances of guns and abilities as decimal rows that write into
 * `CriticalOverrides`. A `Gun` or `Ability` pairs getters of the general table with the override
 * members that replace them, as member pointers, so one `AddRows` serves a whole family. `Start`
 * hands over the descriptions, and the rows keep copies of what their actions need, because the
 * descriptions are temporaries that are gone when a button is pressed.
 */
#include "devtools/cheats/critical_tab.h"

#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/general_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/row_tools.h"
#include "config/tables/turret_config.h"
#include "engine/core/enum_names.h"

namespace redoubt {
namespace {

/// A number of the general table: how it is read, and what overrides it.
struct Factor {
    double Get() const { return (ConfigManager::GetConfig<GeneralConfig>().*getter)(false); }
    // Being callable lets a factor serve directly as its row's action; the row keeps a copy.
    void operator()(double value) const { CriticalOverrides::Current().*replacement = value; }

    double (GeneralConfig::*getter)(bool) const;
    double CriticalOverrides::* replacement;
};

struct Chances {
    CheatValue<double> Row(const std::string& name, int level, Color tint) const {
        const double now = (ConfigManager::GetConfig<GeneralConfig>().*getter)(level, false);
        // With the default minimum of 0 the range is 0 to 100, a percentage and not a fraction.
        return {.itemName = name + " (%)", .limit = 100, .defaultVal = now, .colorItem = tint};
    }
    auto Setter(int level) const {
        // `*this` is copied because the row's action outlives the `Chances` it came from.
        return [*this, level](double percent) { (CriticalOverrides::Current().*replacements)[level] = percent; };
    }

    double (GeneralConfig::*getter)(int, bool) const;
    CriticalOverrides::ChanceByLevel CriticalOverrides::* replacements;
};

CheatValue<double> FactorRow(const std::string& name, const Factor& factor, Color tint) {
    return {.itemName = "Crit " + name + " (xDmg)", .defaultVal = factor.Get(), .colorItem = tint};
}

}  // namespace

struct CheatToolCriticlePresenter::Gun {
    std::string name;
    ObjectType kind;
    Color tint;
    Factor damage;
    Chances chances;
};

struct CheatToolCriticlePresenter::Ability {
    std::string name;
    ObjectIndex index;
    Color tint;
    Factor least, most;
    Chances chances;
};

void CheatToolCriticlePresenter::Start() {
    using Table = GeneralConfig;
    using Cheat = CriticalOverrides;
    const Color plain = Color::White();
    AddRows(Gun{"Machine",
                ObjectType::machine_gun_tower,
                plain,
                {&Table::GetCriticleDmgMachine, &Cheat::critDmgMachine},
                {&Table::GetCriticleChanceMachine, &Cheat::dictCritRateMachine}});
    AddRows(Gun{"Cannon",
                ObjectType::cannon_tower,
                blue,
                {&Table::GetCriticleDmgCannon, &Cheat::critDmgCannon},
                {&Table::GetCriticleChanceCannon, &Cheat::dictCritRateCannon}});
    AddRows(Gun{"Sniper",
                ObjectType::sniper_tower,
                plain,
                {&Table::GetCriticleDmgSniper, &Cheat::critDmgSniper},
                {&Table::GetCriticleChanceSniper, &Cheat::dictCritRateSniper}});
    AddRows(Ability{"Mine",
                    ObjectIndex::mine,
                    blue,
                    {&Table::GetCriticleDmgMineMin, &Cheat::critDmgMineMin},
                    {&Table::GetCriticleDmgMineMax, &Cheat::critDmgMineMax},
                    {&Table::GetCriticleChanceMine, &Cheat::dictCritRateMine}});
    AddRows(Ability{"Sonic Strike",
                    ObjectIndex::sonic_strike,
                    plain,
                    {&Table::GetCriticleDmgSonicStrikeMin, &Cheat::critDmgSonicStrikeMin},
                    {&Table::GetCriticleDmgSonicStrikeMax, &Cheat::critDmgSonicStrikeMax},
                    {&Table::GetCriticleChanceSonicStrike, &Cheat::dictCritRateSonicStrike}});
}

void CheatToolCriticlePresenter::AddRows(const Gun& gun) {
    AddDoubleRow(FactorRow(gun.name, gun.damage, gun.tint), gun.damage);
    for (ObjectIndex turret : ConfigManager::GetConfig<TurretConfig>().GetAllObjectIndex(gun.kind)) {
        // The override is indexed by the turret's level, so the row of a turret writes just that
        // level's entry.
        const int level = GetLevelTower(turret);
        AddDoubleRow(gun.chances.Row(EnumName(turret), level, gun.tint), gun.chances.Setter(level));
    }
}

void CheatToolCriticlePresenter::AddRows(const Ability& ability) {
    // The upper row's action needs the lower one, which does not exist yet.
    const auto mostRow = std::make_shared<Ref<CheatToolSetValueDoublePresenter>>();
    CheatValue<double> least = FactorRow(ability.name + " Min", ability.least, ability.tint);
    // Leaves room for the action below: the largest Min, 2147483646, still lets Max take
    // 2147483647, its own limit.
    --least.limit;
    // A Min that reaches Max pushes it up. If the Max getter returns 3, setting Min to 5 writes 6
    // into the Max row and applies it at once; a Min of 3 likewise pushes it to 4, while 2 leaves
    // it alone.
    AddDoubleRow(least, [ability, mostRow](double factor) {
        ability.least(factor);
        if (factor >= ability.most.Get()) (*mostRow)->SetInputField(factor + 1, true);
    });
    *mostRow = AddDoubleRow(FactorRow(ability.name + " Max", ability.most, ability.tint), ability.most);

    // An ability without an upgrade entry stops here with an error, since the number of chance
    // rows comes from it.
    const auto& upgrades = Required(ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(ability.index),
                                    "{} has no upgrades", EnumName(ability.index));
    // Levels count from 1: an `lvMax` of 3 gives Mine the rows lv.1, lv.2 and lv.3.
    for (int level = 1; level <= upgrades.lvMax; ++level) {
        AddDoubleRow(ability.chances.Row(fmt::format("{} lv.{}", ability.name, level), level, ability.tint),
                     ability.chances.Setter(level));
    }
}

}  // namespace redoubt
