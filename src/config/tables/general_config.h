/*
 * Holds the game's tuning settings as rows of key and text, and gives typed access to them. A
 * named getter passes its own name to Int, Long, Float, Double or Text, which fetch the row
 * through Setting and, except for Text, convert it on each call. Above these sit methods that
 * choose or combine keys by mode, level, wave or ad type. The critical-hit getters can answer with
 * a developer's override in place of the table's value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/base_config.h"
#include "config/enums/modes.h"
#include "config/enums/objects.h"
#include "framework/utils/parsing.h"

namespace redoubt {

/// One named setting. Its text is converted at each read, and a text that does not convert throws.
struct GeneralConfigItem : BaseConfigItem {
    // Streams the value as text, whatever its kind, so a number that can't be converted shows up
    // only when a getter asks for it.
    void ReadOrWrite(IFileStream& stream) override;

    int IntVal() const { return StaticUtils::StringToInt(val); }
    // For amounts that may pass the range of an int, which ends at 2147483647.
    std::int64_t LongVal() const { return StaticUtils::StringToLong(val); }
    float FloatVal() const { return StaticUtils::StringToFloat(val); }
    double DoubleVal() const { return StaticUtils::StringToDouble(val); }
    bool BoolVal() const { return StaticUtils::StringToBool(val); }
    const std::string& StringVal() const { return val; }
    // `E` can't be deduced, so the caller names it, as in `EnumVal<ObjectIndex>()`.
    template <class E>
    E EnumVal() const {
        return StaticUtils::StringToEnum<E>(val);
    }

    // Has to equal the name a getter asks for; the lookup takes the first row that matches.
    std::string key;
    // A number, an enumerator's name or a comma list, depending on the key; nothing in the row
    // says which.
    std::string val;
};

/// An entry of a weighted draw.
struct ObjectChanceItem {
    ObjectIndex objectIndex{};
    // The weight, read from the "_rate_" row with the same number as the object's row.
    int itemRate = 0;
};

/// The game's global tuning numbers. Nothing has a default: a key without a row throws `std::out_of_range`.
class GeneralConfig : public BaseConfig<GeneralConfigItem> {
public:
    // The lookup that does not throw: a missing key shows in the returned pointer, which the
    // caller must check. The typed getters go through Setting instead.
    const GeneralConfigItem* GetCfgItem(std::string_view key) const { return First(&GeneralConfigItem::key, key); }

    /// The shots that heat a barrel to a level, 1 to 3.
    int GetAmountBulletRedBarrel(int level) const;
    float GetSpeedGameplay(SpeedUpType speed) const;
    float GetPrecentZoomIn(ZoomInCamType zoom) const;
    // The random mode has a key of its own and all other modes share one. The gold buff and the
    // gold received for an ad are split the same way.
    int GetReceiveExtraMoneyAfterResurrect(GameModeType mode) const;
    /// The share taken off the reward, or its bonus, when a stage is won again.
    float GetDescreaseClearReward(int star, bool isBonus) const;
    // The stage in the table is itself enough: with 5 there, stage 5 unlocks the reward and stage
    // 4 does not.
    bool IsUnlockDailyReward(int stage) const { return stage >= stage_clear_daily_reward(); }

    // What the number means depends on `type`: a multiplier for the combat speed, an added amount
    // for gold, and 0 for other types.
    std::int64_t GetAdBuffAdd(AdBuffType type, GameModeType mode) const;
    std::int64_t GetBuffGoldSkillObject(GameModeType mode) const;
    // Takes no mode, since one count of uses serves all modes, unlike the amount the gold buff
    // adds.
    int GetAdBuffNumberOfUse(AdBuffType type) const;
    int GetAdBuffDailyLimit(AdBuffType type) const;
    int GetAddBuffReceiveGold(GameModeType mode) const;
    int GetAdBuffReceiveGoldLimit(GameModeType mode) const;
    int GetTimeCooldownAdShop(bool isGoldAd) const;

    /// Seconds that a turret lasts in the random mode. The top level has no such key.
    int GetTimeLifeTurret(ObjectIndex turret) const;
    /// Position `i`, from 1, of the random mode's automatic purchases.
    ObjectIndex GetAutoPurchaseItem(int i) const;
    // Two entries here and three in GetListRandomCardAttack, each list under its own key prefix.
    std::vector<ObjectChanceItem> GetListRandomCardInit() const;
    std::vector<ObjectChanceItem> GetListRandomCardAttack() const;
    /// Seconds between two cards of the conveyor.
    int GetTimeSpawnCard(int wave) const;
    bool IsNotifyIncreaseTimeSpawnItem(int wave) const;
    /// The objects of a comma list; `none` for a piece that names nothing.
    static std::vector<ObjectIndex> GetAdjustObjectsInfinite(std::string_view text);

    /// The damage factors of critical hits. A developer's override counts unless `isIngoreCheat`.
    double GetCriticleDmgMachine(bool isIngoreCheat = false) const;
    double GetCriticleDmgCannon(bool isIngoreCheat = false) const;
    double GetCriticleDmgSniper(bool isIngoreCheat = false) const;
    // Mines and sonic strikes have a lower and an upper factor. Each end has its own key and its
    // own override, so one can be replaced while the other still comes from the table.
    double GetCriticleDmgMineMin(bool isIngoreCheat = false) const;
    double GetCriticleDmgMineMax(bool isIngoreCheat = false) const;
    double GetCriticleDmgSonicStrikeMin(bool isIngoreCheat = false) const;
    double GetCriticleDmgSonicStrikeMax(bool isIngoreCheat = false) const;

    /// The chances of critical hits in percent: by a turret's level (1 to 3), or by an ability's damage level (from 0).
    double GetCriticleChanceMachine(int level, bool isIngoreCheat = false) const;
    // Each turret type has its own list of chances and its own set of overrides by level.
    double GetCriticleChanceCannon(int level, bool isIngoreCheat = false) const;
    double GetCriticleChanceSniper(int level, bool isIngoreCheat = false) const;
    double GetCriticleChanceMine(int level, bool isIngoreCheat = false) const;
    double GetCriticleChanceSonicStrike(int level, bool isIngoreCheat = false) const;
    // Needs no level from the caller: the number of entries in the ability's list gives it.
    double GetCriticleChanceMineMaxLevel(bool isIngoreCheat = false) const;
    double GetCriticleChanceSonicStrikeMaxLevel(bool isIngoreCheat = false) const;

    // Each of the following reads the key of its own name.
    int main_base_hp() const { return Int(__func__); }
    // `__func__` is the bare name of the method, so renaming one of these getters also changes the
    // key it reads, and the table's row has to follow.
    int click_increase_game_speed() const { return Int(__func__); }
    int click_increase_game_speed_X3() const { return Int(__func__); }
    int click_increase_game_speed_X4() const { return Int(__func__); }

    int max_level_red_barrel() const { return Int(__func__); }
    float cool_down_descrease_red_barrel() const { return Float(__func__); }

    int number_time_to_resurrect_in_a_stage() const { return Int(__func__); }
    // The first cost, the step and the cap come as separate numbers; combining them is left to the
    // caller.
    int resource_cost_to_resurrect_init() const { return Int(__func__); }
    int resource_cost_to_resurrect_add() const { return Int(__func__); }
    int max_resource_cost_to_resurrect() const { return Int(__func__); }
    int max_stage_applied_for_free_revive() const { return Int(__func__); }
    float resurrect_health_after_use_gold() const { return Float(__func__); }
    float ad_resurrect_health_after_watch_ad() const { return Float(__func__); }
    int receive_extra_money_after_resurrect() const { return Int(__func__); }
    int random_mode_receive_extra_coin_after_revive() const { return Int(__func__); }
    int ad_receive_extra_money_after_watch_ad() const { return Int(__func__); }
    int ad_number_time_to_resurrect_in_a_stage() const { return Int(__func__); }

    int ad_trigger_time_for_each_action() const { return Int(__func__); }
    // Read with Long because GetBuffGoldSkillObject and GetAdBuffAdd pass these amounts on as
    // 64-bit values.
    std::int64_t ad_buff_increase_gold_from_kill_object_add() const { return Long(__func__); }
    std::int64_t random_mode_ad_buff_increase_gold_from_kill_object_add() const { return Long(__func__); }
    int ad_buff_increase_gold_from_kill_object_number_of_use() const { return Int(__func__); }
    int ad_buff_increase_gold_from_kill_object_daily_limit() const { return Int(__func__); }
    std::int64_t ad_unlock_in_game_double_speed_stage_multiplier() const { return Long(__func__); }
    int ad_unlock_in_game_double_speed_stage_number_of_use() const { return Int(__func__); }
    int ad_buff_receive_gold() const { return Int(__func__); }
    int random_mode_ad_buff_receive_gold() const { return Int(__func__); }
    int ad_buff_receive_gold_limit_view_ad_per_stage() const { return Int(__func__); }
    int random_mode_ad_buff_receive_gold_limit_view_ad_per_stage() const { return Int(__func__); }
    int ad_shop_watch_ad_waiting_time() const { return Int(__func__); }
    int ad_shop_watch_ad_waiting_time_for_gold_item() const { return Int(__func__); }
    float ad_victory_receive_extra_gold_after_watch_ad() const { return Float(__func__); }

    int change_name_cost() const { return Int(__func__); }
    int min_length_character_name() const { return Int(__func__); }
    int max_length_character_name() const { return Int(__func__); }
    int available_gold_from_start_game() const { return Int(__func__); }

    // Handed out as the raw text, so the caller has to parse the requirement.
    const std::string& unlock_requirement_for_infinite_mode() const { return Text(__func__); }
    const std::string& unlock_requirement_for_random_mode() const { return Text(__func__); }
    int random_mode_unlock_mode_after_clearing_stage() const { return Int(__func__); }
    int stage_clear_requirement_for_unlock_skill_card() const { return Int(__func__); }
    int stage_clear_daily_reward() const { return Int(__func__); }

    // The damage factors are read as double and stay so through the critical-hit getters. By way
    // of a float, 1.1 would become about 1.10000002.
    double mine_critical_damage_min() const { return Double(__func__); }
    double mine_critical_damage_max() const { return Double(__func__); }
    double sonic_strike_critical_damage_min() const { return Double(__func__); }
    double sonic_strike_critical_damage_max() const { return Double(__func__); }
    double machine_gun_critical_damage() const { return Double(__func__); }
    double cannon_critical_damage() const { return Double(__func__); }
    double sniper_critical_damage() const { return Double(__func__); }
    // These five lists hold 1 plus the chance for each level: "1.05,1.1" means 5 percent at level
    // 1 and 10 percent at level 2.
    const std::string& mine_critical_chance_upgrade() const { return Text(__func__); }
    const std::string& sonic_strike_critical_chance_upgrade() const { return Text(__func__); }
    const std::string& machine_gun_critical_chance() const { return Text(__func__); }
    const std::string& cannon_critical_chance() const { return Text(__func__); }
    const std::string& sniper_critical_chance() const { return Text(__func__); }

    int random_mode_energy_cost_play_stage() const { return Int(__func__); }
    int random_mode_max_energy_storage() const { return Int(__func__); }
    int random_mode_time_to_recharge_energy() const { return Int(__func__); }
    int random_mode_change_card_cooldown_time() const { return Int(__func__); }
    // This and the next three feed GetTimeSpawnCard: the base interval, the first wave with an
    // increase, the waves from one increase to the next, and the seconds that each increase adds.
    int random_mode_time_to_add_card_for_deck_list() const { return Int(__func__); }
    int random_mode_time_to_add_card_change_from_wave() const { return Int(__func__); }
    int random_mode_time_to_add_card_apply_for_each_wave_cycle() const { return Int(__func__); }
    int random_mode_time_to_add_card_increase_time() const { return Int(__func__); }
    int random_mode_display_card_popup_after_clear_wave_number() const { return Int(__func__); }
    int random_mode_max_card_spawn_in_deck_list() const { return Int(__func__); }
    int random_mode_item_spawn_wave_used_for_loop() const { return Int(__func__); }
    const std::string& random_mode_item_spawn_item_ref_used_for_loop() const { return Text(__func__); }
    int random_mode_change_item_wave_used_for_loop() const { return Int(__func__); }
    const std::string& random_mode_change_item_change_ref_used_for_loop() const { return Text(__func__); }
    int random_mode_max_number_for_use_add_dmg_card() const { return Int(__func__); }
    int random_mode_purchase_item_max_number_item_applied() const { return Int(__func__); }

private:
    // The one way from the converters below to the table, and the place where a missing key
    // throws.
    const GeneralConfigItem& Setting(std::string_view key) const;
    // The method called decides the type, not the row, so a getter must use the converter that
    // fits its text.
    int Int(std::string_view key) const { return Setting(key).IntVal(); }
    std::int64_t Long(std::string_view key) const { return Setting(key).LongVal(); }
    float Float(std::string_view key) const { return Setting(key).FloatVal(); }
    double Double(std::string_view key) const { return Setting(key).DoubleVal(); }
    // Gives a reference to the row's own string, not a copy, so it must not outlive the row.
    const std::string& Text(std::string_view key) const { return Setting(key).val; }
    std::vector<ObjectChanceItem> Chances(std::string_view keyPrefix, int count) const;
};

}  // namespace redoubt
