/*
 * Looks up tuning values by key and turns them into answers that depend on a mode, level, wave or
 * ad type. The lookups end in Setting, which finds the row or throws, and the text is converted on
 * the way out. Some keys are the names of getters, others are put together from a prefix and a
 * number or enumerator name, so those spellings must agree with the table. The critical-hit
 * getters consult the current CriticalOverrides first and fall back on the table.
 */
#include "config/tables/general_config.h"

#include "config/developer_switches.h"
#include "config/tables/row_tools.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace redoubt {

namespace {

const CriticalOverrides& Overrides() {
    return CriticalOverrides::Current();
}

// `fromTable` runs only when its result is needed, so a damage factor that is overridden never
// touches its row. A replacement equal to `CriticalOverrides::none` counts as not set.
double OverrideOr(double replacement, bool isIngoreCheat, auto fromTable) {
    return replacement == CriticalOverrides::none || isIngoreCheat ? fromTable() : replacement;
}

/// The chance rounds to a thousandth, halves to even, before it becomes a percent: 1.0625 is 6.2 and 1.155 is 15.5.
/// The last rounding only drops the noise of the scaling, so that 1.07 is 7 and not 7.000000000000001.
double ChanceAsPercent(double factor) {
    return RoundHalfEven(RoundHalfEven(factor - 1, 3) * 100, 1);
}

/// `list` holds 1 plus the chance, for each level from 1.
double Chance(std::string_view list, const CriticalOverrides::ChanceByLevel& overrides, int level, bool isIngoreCheat) {
    // The callers have read `list` before this point, so the key of the chances needs a row even
    // under an override; only the entry for the level may then be absent.
    return OverrideOr(CriticalOverrides::GetCritRate(overrides, level), isIngoreCheat, [&] {
        // Levels count from 1 and entries from 0: in "1.02,1.035,1.05", level 2 reads "1.035" and
        // gives 3.5 percent. Level 0 would wrap around to the largest index, so the mine and sonic
        // strike getters answer it before they call this.
        const std::string entry = SplitText(list, ',').at(static_cast<std::size_t>(level) - 1);
        return ChanceAsPercent(StaticUtils::StringToDouble(entry));
    });
}

// Commas separate the entries, so two commas mean three entries and a last level of 3.
int LastLevel(std::string_view list) {
    return static_cast<int>(std::ranges::count(list, ',')) + 1;
}

}  // namespace

void GeneralConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(key, val);
}

const GeneralConfigItem& GeneralConfig::Setting(std::string_view key) const {
    return Required(GetCfgItem(key), "GeneralConfig has no key \"{}\"", key);
}

int GeneralConfig::GetAmountBulletRedBarrel(int level) const {
    // The log does not end the call: level 4 still asks for "level_4_red_barrel", and the lookup
    // decides the outcome.
    if (level < 1 || level > 3) Log::Error("error level: {}", level);
    return Int(fmt::format("level_{}_red_barrel", level));
}

float GeneralConfig::GetSpeedGameplay(SpeedUpType speed) const {
    switch (speed) {
        case SpeedUpType::speedX2: return static_cast<float>(click_increase_game_speed());
        case SpeedUpType::speedX3: return static_cast<float>(click_increase_game_speed_X3());
        // Every speed other than the two above runs at 1, without a lookup.
        default: return 1;
    }
}

float GeneralConfig::GetPrecentZoomIn(ZoomInCamType zoom) const {
    if (zoom < ZoomInCamType::level1 || zoom > ZoomInCamType::level3) return 1;
    // The number in the key comes from the enumerator's value, so renumbering ZoomInCamType would
    // change which row is read.
    return Float(fmt::format("adjust_zoom_in_camera_{}", EnumNumber(zoom) + 1));
}

int GeneralConfig::GetReceiveExtraMoneyAfterResurrect(GameModeType mode) const {
    return mode == GameModeType::random ? random_mode_receive_extra_coin_after_revive()
                                        : receive_extra_money_after_resurrect();
}

float GeneralConfig::GetDescreaseClearReward(int star, bool isBonus) const {
    // Outside 1 to 3 stars nothing is taken off and no key is built.
    if (star < 1 || star > 3) return 0;
    // Two stars with `isBonus` read
    // "decrease_stage_clear_bonus_reward_when_reach_2_star_at_2nd_play_time"; without it,
    // "bonus_reward" becomes "reward".
    return Float(fmt::format("decrease_stage_clear_{}_when_reach_{}_star_at_2nd_play_time",
                             isBonus ? "bonus_reward" : "reward", star));
}

std::int64_t GeneralConfig::GetAdBuffAdd(AdBuffType type, GameModeType mode) const {
    // The speed buff has one value for all modes; `mode` matters only to the gold buff.
    if (type == AdBuffType::buff_combat_speed) return ad_unlock_in_game_double_speed_stage_multiplier();
    return type == AdBuffType::buff_gold_kill_object ? GetBuffGoldSkillObject(mode) : 0;
}

std::int64_t GeneralConfig::GetBuffGoldSkillObject(GameModeType mode) const {
    return mode == GameModeType::random ? random_mode_ad_buff_increase_gold_from_kill_object_add()
                                        : ad_buff_increase_gold_from_kill_object_add();
}

int GeneralConfig::GetAdBuffNumberOfUse(AdBuffType type) const {
    if (type == AdBuffType::buff_combat_speed) return ad_unlock_in_game_double_speed_stage_number_of_use();
    return type == AdBuffType::buff_gold_kill_object ? ad_buff_increase_gold_from_kill_object_number_of_use() : 0;
}

int GeneralConfig::GetAdBuffDailyLimit(AdBuffType type) const {
    // The speed buff gets 0 here as well, so a caller can't tell a type without a limit key from a
    // row that holds 0.
    return type == AdBuffType::buff_gold_kill_object ? ad_buff_increase_gold_from_kill_object_daily_limit() : 0;
}

int GeneralConfig::GetAddBuffReceiveGold(GameModeType mode) const {
    return mode == GameModeType::random ? random_mode_ad_buff_receive_gold() : ad_buff_receive_gold();
}

int GeneralConfig::GetAdBuffReceiveGoldLimit(GameModeType mode) const {
    return mode == GameModeType::random ? random_mode_ad_buff_receive_gold_limit_view_ad_per_stage()
                                        : ad_buff_receive_gold_limit_view_ad_per_stage();
}

int GeneralConfig::GetTimeCooldownAdShop(bool isGoldAd) const {
    return isGoldAd ? ad_shop_watch_ad_waiting_time_for_gold_item() : ad_shop_watch_ad_waiting_time();
}

int GeneralConfig::GetTimeLifeTurret(ObjectIndex turret) const {
    const int level = GetLevelTower(turret);
    // The key ends in the enumerator's name, so renaming a turret in ObjectIndex means renaming
    // its row too.
    return Int(level == 1 || level == 2 ? "random_mode_life_time_for_" + EnumName(turret) : "");
}

ObjectIndex GeneralConfig::GetAutoPurchaseItem(int i) const {
    // The position is padded to two digits: 3 reads "random_mode_purchase_item_in_order_03".
    return Setting(fmt::format("random_mode_purchase_item_in_order_{:02}", i)).EnumVal<ObjectIndex>();
}

std::vector<ObjectChanceItem> GeneralConfig::GetListRandomCardInit() const {
    return Chances("random_mode_card_init", 2);
}

std::vector<ObjectChanceItem> GeneralConfig::GetListRandomCardAttack() const {
    return Chances("random_mode_card_popup", 3);
}

// Each entry takes two rows: with the prefix "random_mode_card_init", entry 1 has its object in
// "random_mode_card_init_01" and its weight in "random_mode_card_init_rate_01". A missing row of
// either kind throws, so `count` must not exceed the pairs in the table.
std::vector<ObjectChanceItem> GeneralConfig::Chances(std::string_view keyPrefix, int count) const {
    std::vector<ObjectChanceItem> chances;
    for (int i = 1; i <= count; ++i) {
        chances.push_back({Setting(fmt::format("{}_{:02}", keyPrefix, i)).EnumVal<ObjectIndex>(),
                           Int(fmt::format("{}_rate_{:02}", keyPrefix, i))});
    }
    return chances;
}

int GeneralConfig::GetTimeSpawnCard(int wave) const {
    const int interval = random_mode_time_to_add_card_for_deck_list();
    const int wavesSince = wave - random_mode_time_to_add_card_change_from_wave();
    // Waves before the change keep the plain interval.
    if (wavesSince < 0) return interval;

    const int cycle = random_mode_time_to_add_card_apply_for_each_wave_cycle();
    // The start wave itself already brings one increase, hence the 1. A cycle of 0 stops at that
    // one, which also keeps the division from a zero divisor. With an interval of 10, an increase
    // of 2, a start at wave 5 and a cycle of 3, waves 5 to 7 take 12 seconds and wave 8 takes 14.
    const int increases = 1 + (cycle == 0 ? 0 : wavesSince / cycle);
    const int seconds = interval + random_mode_time_to_add_card_increase_time() * increases;
    Log::Debug("time cooldown spawn item wave: {} => time: {}", wave, seconds);
    return seconds;
}

bool GeneralConfig::IsNotifyIncreaseTimeSpawnItem(int wave) const {
    if (wave < random_mode_time_to_add_card_change_from_wave()) return false;
    const int cycle = random_mode_time_to_add_card_apply_for_each_wave_cycle();
    // With a start at wave 1 and a cycle of 5 this is true for waves 1, 6 and 11, the waves at
    // which GetTimeSpawnCard adds a step. A cycle of 0 can't be a divisor, and leaves wave 1 as
    // the only one that can report.
    return cycle == 0 ? wave == 1 : (wave - 1) % cycle == 0;
}

std::vector<ObjectIndex> GeneralConfig::GetAdjustObjectsInfinite(std::string_view text) {
    return ParseEnumList<ObjectIndex>(text);
}

double GeneralConfig::GetCriticleDmgMachine(bool isIngoreCheat) const {
    return OverrideOr(Overrides().critDmgMachine, isIngoreCheat, [this] { return machine_gun_critical_damage(); });
}

double GeneralConfig::GetCriticleDmgCannon(bool isIngoreCheat) const {
    return OverrideOr(Overrides().critDmgCannon, isIngoreCheat, [this] { return cannon_critical_damage(); });
}

double GeneralConfig::GetCriticleDmgSniper(bool isIngoreCheat) const {
    return OverrideOr(Overrides().critDmgSniper, isIngoreCheat, [this] { return sniper_critical_damage(); });
}

double GeneralConfig::GetCriticleDmgMineMin(bool isIngoreCheat) const {
    return OverrideOr(Overrides().critDmgMineMin, isIngoreCheat, [this] { return mine_critical_damage_min(); });
}

double GeneralConfig::GetCriticleDmgMineMax(bool isIngoreCheat) const {
    return OverrideOr(Overrides().critDmgMineMax, isIngoreCheat, [this] { return mine_critical_damage_max(); });
}

double GeneralConfig::GetCriticleDmgSonicStrikeMin(bool isIngoreCheat) const {
    return OverrideOr(Overrides().critDmgSonicStrikeMin, isIngoreCheat,
                      [this] { return sonic_strike_critical_damage_min(); });
}

double GeneralConfig::GetCriticleDmgSonicStrikeMax(bool isIngoreCheat) const {
    return OverrideOr(Overrides().critDmgSonicStrikeMax, isIngoreCheat,
                      [this] { return sonic_strike_critical_damage_max(); });
}

double GeneralConfig::GetCriticleChanceMachine(int level, bool isIngoreCheat) const {
    return Chance(machine_gun_critical_chance(), Overrides().dictCritRateMachine, level, isIngoreCheat);
}

double GeneralConfig::GetCriticleChanceCannon(int level, bool isIngoreCheat) const {
    return Chance(cannon_critical_chance(), Overrides().dictCritRateCannon, level, isIngoreCheat);
}

double GeneralConfig::GetCriticleChanceSniper(int level, bool isIngoreCheat) const {
    return Chance(sniper_critical_chance(), Overrides().dictCritRateSniper, level, isIngoreCheat);
}

double GeneralConfig::GetCriticleChanceMine(int level, bool isIngoreCheat) const {
    // Level 0 has no entry in the list. Returning here also skips the overrides, so the chance
    // stays 0 whatever a developer has set.
    if (level == 0) return 0;
    return Chance(mine_critical_chance_upgrade(), Overrides().dictCritRateMine, level, isIngoreCheat);
}

double GeneralConfig::GetCriticleChanceMineMaxLevel(bool isIngoreCheat) const {
    // The top level follows from the length of the list, so an appended entry raises it without a
    // change here. An override that counts is the one for that same level.
    return GetCriticleChanceMine(LastLevel(mine_critical_chance_upgrade()), isIngoreCheat);
}

double GeneralConfig::GetCriticleChanceSonicStrike(int level, bool isIngoreCheat) const {
    // Handled before the list and the overrides, as for mines.
    if (level == 0) return 0;
    return Chance(sonic_strike_critical_chance_upgrade(), Overrides().dictCritRateSonicStrike, level, isIngoreCheat);
}

double GeneralConfig::GetCriticleChanceSonicStrikeMaxLevel(bool isIngoreCheat) const {
    return GetCriticleChanceSonicStrike(LastLevel(sonic_strike_critical_chance_upgrade()), isIngoreCheat);
}

}  // namespace redoubt
