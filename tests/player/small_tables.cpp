/*
 * Builds a small game in the config tables, with numbers low enough to add up by hand.
 * FillSmallTables calls one filler for each area, and the fillers append rows through AddRow to
 * the tables that ConfigManager hands out. Rows in different tables are joined by index, so a
 * turret, a card or a package has to use the same one in each. Tests of the player rely on these
 * values, so changing a price, a limit or a stage here changes the sums they expect.
 */
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/event_configs.h"
#include "config/tables/general_config.h"
#include "config/tables/mission_configs.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/shop_configs.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "config/tables/unlock_configs.h"
#include "config/tables/weekly_configs.h"
#include "framework/stream/binary_stream.h"
#include "player/player_fixture.h"

namespace redoubt {

namespace {

using enum ObjectIndex;

// Appends an empty row to the live table and returns a reference into its list. Finish with a row
// before adding another to the same table, as growth may move it.
template <class Table>
auto& AddRow() {
    return ConfigManager::GetConfig<Table>().listConfigItems.emplace_back();
}

void FillGeneral() {
    // Values are text, as in the table itself. The 1000 gold at the start is part of the gold
    // totals that the shop tests expect.
    const std::pair<const char*, const char*> settings[] = {
        {"available_gold_from_start_game", "1000"}, {"ad_buff_increase_gold_from_kill_object_daily_limit", "3"},
        {"max_length_character_name", "12"},        {"unlock_requirement_for_infinite_mode", "all"},
        {"stage_clear_daily_reward", "2"},          {"stage_clear_requirement_for_unlock_skill_card", "3"},
    };
    for (const auto& [key, value] : settings) {
        auto& row = AddRow<GeneralConfig>();
        row.key = key;
        row.val = value;
    }
}

/// Three levels, at 100, 200 and 300 gold.
void AddUpgrades(ObjectIndex index, std::vector<UpgradeType> stats) {
    auto& row = AddRow<ObjectsUpgradeConfig>();
    row.index = index;
    row.lvMax = 3;
    // Level 0 is included, so there are four entries for three upgrades. It costs 100 * 0 = 0 and
    // lists the same stats, which lets a reader of level 0 learn what can be upgraded. Taking one
    // stat to the top costs 100 + 200 + 300 = 600.
    for (int lv = 0; lv <= row.lvMax; ++lv) {
        auto& level = row.objectUpgradeTypes.emplace_back();
        level.lv = lv;
        for (UpgradeType stat : stats) level.lUpgrade.push_back({stat, 1, 100 * lv});
    }
}

// The conditions go by position: first for buying the object, then for its upgrades in the order
// AddUpgrades lists them. Callers give three of the five, and the rest are zero.
void AddUnlock(ObjectIndex index, ObjectType type, std::array<UnlockConditionType, 5> conditions) {
    auto& row = AddRow<ObjectsUnlockConfig>();
    row.index = index;
    row.type = type;
    row.unlockConditions = conditions;
}

/// Each turret costs 500 and needs the one before it; its range needs its damage.
void FillArsenal() {
    using Condition = UnlockConditionType;
    for (ObjectIndex turret : GetAllTurret()) {
        const int number = static_cast<int>(turret);
        auto& row = AddRow<TurretConfig>();
        row.index = turret;
        // Three turrets to a type: numbers 1 to 3 give the first tower type, 4 to 6 the next. This
        // needs both enums to keep their order.
        row.type = static_cast<ObjectType>(static_cast<int>(ObjectType::machine_gun_tower) + (number - 1) / 3);
        row.cost_in_buy_store = 500;
        // The value number + 2 stands for owning turret `number`. Turret 2 needs value 3 to be
        // bought, which is turret 1 owned, and its damage needs value 4, which is also what buying
        // turret 3 needs. The first turret has none before it and is owned from the start.
        const Condition toBuy = turret == machine_gun_01 ? Condition::owned : static_cast<Condition>(number + 1);
        AddUnlock(turret, row.type, {toBuy, static_cast<Condition>(number + 2), Condition::buy_upgrade_01});
        AddUpgrades(turret, {UpgradeType::damage, UpgradeType::attack_range});
    }
    auto& row = AddRow<AbilityConfig>();
    row.index = mine;
    row.type = ObjectType::support_ability;
    // Owned from the start, and its first upgrade waits for nothing.
    AddUnlock(mine, row.type, {Condition::owned, Condition::none, Condition::undefined});
    AddUpgrades(mine, {UpgradeType::damage, UpgradeType::attack_range});

    auto& item = AddRow<ItemUnlockConfig>();
    item.index = hammer;
    item.condition = ItemConditionType::clear_stage;
    // Met by clearing the same stage that opens the daily reward in the general settings.
    item.condition_value = 2;
}

/// Stage 2 brings two turrets.
void FillStages() {
    // Five stages are the whole game: unlocking a sixth leaves the highest at 5.
    for (int stage = 1; stage <= 5; ++stage) {
        auto& row = AddRow<StageConfig>();
        row.stage = stage;
        row.output_csv_data = OutputCsvData::output;
        row.turret_useds = {machine_gun_01};
        // From stage 2 on the two newcomers stay in the list, so only stage 2 differs from the
        // stage before it.
        if (stage >= 2) row.turret_useds = {machine_gun_01, machine_gun_02, cannon_01};
    }
    auto& week = AddRow<InfiniteModeStageWeeklyConfig>();
    week.week = 1;
    // Map 3 comes twice, so a map's number alone does not tell its place in the week.
    week.maps = {7, 3, 9, 3, 12, 5, 8};
}

/// Two levels, at 2 stars and 300 gold, then 4 and 600.
void AddCard(SkillCardIndex index, std::vector<SkillCardConfigItem::ConditionnObject> conditions) {
    // The two references point into different tables, so adding the second row leaves the first in
    // place.
    auto& card = AddRow<SkillCardConfig>();
    auto& upgrades = AddRow<SkillCardUpgradeConfig>();
    // The shared index is what ties a card to its costs.
    card.index = upgrades.index = index;
    card.output_csv_data = upgrades.output_csv_data = OutputCsvData::output;
    card.lCondition = std::move(conditions);
    for (int lv : {1, 2}) {
        auto& level = upgrades.skillCardUpgrades.emplace_back();
        level.level = lv;
        level.skill_card_upgrade_star_cost = 2 * lv;
        level.skill_card_upgrade_gold_cost = 300 * lv;
    }
}

void FillCards() {
    using Needs = SkillCardUnlockConditionRequired;
    AddCard(SkillCardIndex::machine_gun_increase_attack, {});
    // This card waits for the other card and for a turret, so it joins the card tree to the
    // arsenal.
    AddCard(SkillCardIndex::cannon_increase_attack,
            {{SkillCardConditionType::buy_card, Needs::machine_gun_increase_attack, 2},
             {SkillCardConditionType::unlock, Needs::cannon_01, 0}});
}

void FillMissions() {
    // Each entry is a mission, the count that completes it and its reward.
    const std::tuple<MissionType, int, int> missions[] = {{MissionType::login_daily, 1, 10},
                                                          {MissionType::stay_connected, 2, 20},
                                                          {MissionType::clear_all_daily_missions, 1, 100}};
    for (const auto& [mission, goal, gold] : missions) {
        auto& row = AddRow<MissionConfig>();
        row.mission = mission;
        row.play_count = goal;
        row.reward_count = gold;
    }
    // Rewards grow with the day: day 3 gives 150 gold, and 3 gas for the ad.
    for (int day = 1; day <= 3; ++day) {
        auto& row = AddRow<DailyRewardConfig>();
        row.day = day;
        row.daily_free_reward = "gold";
        row.amount_free_value = 50 * day;
        row.daily_ads_reward = "gas";
        row.amount_ads_value = day;
    }
}

/// Its index is also its product id.
ShopConfigItem& AddProduct(const char* index, CategoryType category, int count, int limit) {
    auto& row = AddRow<ShopConfig>();
    row.index = row.purchase_price = index;
    row.category = category;
    row.item_count = count;
    row.buy_limit_count = limit;
    // Returned so that a caller can set a rarer field at once, as `gold_ad` does with its daily
    // limit.
    return row;
}

// The items are a list and not a map because a name may repeat: `attendance` holds gold twice,
// once for each day. The type is the same for every item of the package.
void AddPackage(const char* index, ItemReceivedShopPackageType type, std::vector<std::pair<std::string, int>> items) {
    auto& row = AddRow<ShopPackageConfig>();
    row.index = index;
    for (const auto& [name, count] : items) {
        auto& item = row.lItem.emplace_back();
        item.index = name;
        item.count = count;
        item.itemReceivedShopPackageType = type;
    }
}

void FillShop() {
    AddProduct("gold_ad", CategoryType::ads, 50, 2).buy_limit = BuyLimit::daily;
    AddProduct("gold_pile", CategoryType::gold, 700, 0);
    AddProduct("energy_package", CategoryType::energy, 1, 1);
    // The count multiplies the package: 3 times 100 gold and 2 heroes gives 300 gold and 6 heroes.
    AddProduct("starter", CategoryType::package, 3, 1);
    AddPackage("starter", ItemReceivedShopPackageType::none, {{"gold", 100}, {"hero", 2}});
    // Can be bought twice. The entries of its package are days in order, 10 gold on the first and
    // 20 on the second, and buying it pays no gold by itself.
    AddProduct("attendance", CategoryType::special, 1, 2);
    AddPackage("attendance", ItemReceivedShopPackageType::login_day, {{"gold", 10}, {"gold", 20}});
}

/// It can be had once, and holds 40 gold.
void AddEventProduct(EventProduct& row, const char* index, EventIndex event, PurchaseType payment) {
    // `row` belongs to the offer table or the endless one, and its package goes into a third table
    // under the same index.
    row.index = row.purchase_price = index;
    row.eventIndex = event;
    row.purchase_item = payment;
    row.buy_limit_count = 1;

    // Only reading a row fills its list of rewards.
    EventPackageConfigItem package;
    package.index = index;
    package.rewards[0] = {"gold", 40, ""};
    // The package is written to bytes and read back into the new row. ReadOrWrite serves both
    // directions, so the order of the fields agrees by itself.
    BinaryWriter writer;
    FileStream_binaryWriter out(writer);
    package.ReadOrWrite(out);
    // Reads the writer's own bytes, so the writer has to outlive this reader.
    BinaryReader reader(writer.bytes);
    FileStream_binaryReader in(reader);
    AddRow<EventPackageConfig>().ReadOrWrite(in);
}

/// Both are open on 7 January only, from stage 2.
void FillEvents() {
    for (EventIndex event : {EventIndex::black_friday_offer, EventIndex::black_friday_reward}) {
        auto& row = AddRow<EventGeneralConfig>();
        row.index = event;
        // Purchases are remembered under this id: a test that changes it finds a sold-out offer
        // open again.
        row.event_id = "winter";
        row.day_open = DateTime(2027, 1, 7);
        // The closing moment is itself outside the event, so it is open for exactly 24 hours.
        row.day_close = DateTime(2027, 1, 8);
        row.time_zone_open = row.time_zone_close = "utc";
        row.stage_require = 2;
    }
    AddEventProduct(AddRow<EventOfferConfig>(), "offer", EventIndex::black_friday_offer, PurchaseType::cash);
    // The free step is added before the cash one, and the chain is complete only when both are
    // taken.
    AddEventProduct(AddRow<EventEndlessRewardConfig>(), "free_step", EventIndex::black_friday_reward, PurchaseType::ad);
    AddEventProduct(AddRow<EventEndlessRewardConfig>(), "cash_step", EventIndex::black_friday_reward,
                    PurchaseType::cash);
}

}  // namespace

// Expects empty tables: the fillers only append, so a second call would add each row again.
void FillSmallTables() {
    FillGeneral();
    FillArsenal();
    FillStages();
    FillCards();
    FillMissions();
    FillShop();
    FillEvents();
}

}  // namespace redoubt
