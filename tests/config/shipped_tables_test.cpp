/*
 * Loads the packaged config for each test and walks its rows for links from one table to another.
 * A name or number in one table has to find its row in the next, and levels, stages and waves must
 * follow each other without holes. Most checks use EXPECT and print the row at fault, so that one
 * run can list several gaps; ASSERT stands where the code after it would read through a null
 * pointer.
 */
#include <gmock/gmock.h>
#include <set>

#include "config/enums/abilities.h"
#include "config/loaded_config.h"
#include "config/tables/ability_config.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/endless_general_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "config/tables/event_configs.h"
#include "config/tables/general_config.h"
#include "config/tables/mission_configs.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/shop_configs.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/static_object_config.h"
#include "config/tables/turret_config.h"
#include "config/tables/unlock_configs.h"
#include "config/tables/weekly_configs.h"
#include "engine/engine.h"
#include "framework/utils/files.h"

namespace redoubt {
namespace {

/// What the game takes for granted of its own rows, where one table leans on another.
class ShippedTables : public testing::Test {
protected:
    template <class Table>
    static const Table& Get() {
        return ConfigManager::GetConfig<Table>();
    }
    template <class Table>
    static const auto& RowsOf() {
        return Get<Table>().listConfigItems;
    }

    Engine engine;
    // Members are initialised in the order of declaration: the engine comes before the tables are
    // loaded, and they must be loaded before the references below are taken from them.
    ConfigManager& manager = LoadPackagedConfig();
    const GeneralConfig& general = Get<GeneralConfig>();
    const StageConfig& stages = Get<StageConfig>();
};

TEST_F(ShippedTables, EveryObjectHasItsRows) {
    // Codes without an obstacle give none and pass, so the range may be wider than the codes in
    // use.
    for (int code = 400; code < 600; ++code) {
        const ObjectIndex obstacle = GetObstacleFromTileType(code);
        EXPECT_TRUE(obstacle == ObjectIndex::none || Get<StaticObjectConfig>().GetObj(obstacle)) << code;
    }
    for (AbilityIndex ability : enumValues<AbilityIndex>)
        EXPECT_TRUE(ability == AbilityIndex::none || Get<AbilityConfig>().GetObj(GetObjectIndex(ability)));
    EXPECT_EQ(Get<EnemyConfig>().GetAllEnemy().size(), 19u);

    for (ObjectIndex turret : GetAllTurret()) {
        SCOPED_TRACE(EnumName(turret));
        const auto* row = Get<TurretConfig>().GetObj(turret);
        ASSERT_TRUE(row && Get<ObjectsUnlockConfig>().GetItem(turret));
        // The support turrets' page sells no stats, so one would light a red dot that never goes out.
        EXPECT_EQ(Get<ObjectsUpgradeConfig>().GetObj(turret) != nullptr, IsTurretAttack(turret));
        // Type and level must lead back to this very row, so two turrets that share both would
        // fail.
        EXPECT_EQ(Get<TurretConfig>().GetObj(row->type, GetLevelTower(turret)), row);
        // Only a turret of level 3 may lack a lifetime.
        EXPECT_TRUE(GetLevelTower(turret) == 3 || general.GetTimeLifeTurret(turret) > 0);
    }
}

TEST_F(ShippedTables, UpgradesAndCardsHaveEveryLevel) {
    for (const auto& row : RowsOf<ObjectsUpgradeConfig>()) {
        // Each level is compared with the one below, so the count starts at 1: a maximum of 5
        // gives the pairs 0-1 to 4-5. The stats of level 0 decide which ones the higher levels are
        // asked for, and equal values fail too.
        for (int level = 1; level <= row.GetMaxLv(); ++level) {
            for (const auto& stat : row.GetListUpgrade(0))
                EXPECT_GT(row.GetStatUpgrade(level, stat.type).value, row.GetStatUpgrade(level - 1, stat.type).value)
                    << EnumName(row.index);
        }
    }
    EXPECT_GT(general.GetCriticleChanceMine(Get<ObjectsUpgradeConfig>().GetObj(ObjectIndex::mine)->GetMaxLv()), 0);

    EXPECT_EQ(Get<SkillCardConfig>().GetAllSkillCard().size(), 15u);
    for (const auto& card : RowsOf<SkillCardBuffTargetConfig>()) {
        const auto* levels = Get<SkillCardUpgradeConfig>().GetSkillCardUpgrade(card.index);
        ASSERT_TRUE(levels);
        for (const auto& buff : card.lBuff) {
            // Level 0 counts as well. The value only has to exist; its size is not judged.
            for (int level = 0; level <= levels->GetLevelMax(); ++level)
                EXPECT_NO_THROW(levels->GetSkillCardValue(buff.buff_type, level));
        }
    }
}

TEST_F(ShippedTables, TheCampaignHasNoGapsAndOffersEveryTurretForGood) {
    constexpr GameModeType campaign = GameModeType::normal;
    const int last = stages.GetMaxStage(campaign);
    for (int stage = 1; stage <= last; ++stage) {
        SCOPED_TRACE(stage);
        for (int wave = 1; wave <= Get<EnemySpawnConfig>().GetAmountWave(stage); ++wave) {
            const auto* row = Get<EnemySpawnConfig>().GetEnemySpawnObjects(stage, wave);
            EXPECT_TRUE(row && row->GetAmountEnemy() > 0) << wave;
        }
        for (ObjectIndex turret : GetAllTurret()) {
            // The last stage must offer every turret, and the others whatever the stage before
            // them offered. A turret that appears in stage 3 must thus be in stage 4, and so on to
            // the end. The condition stage > 1 keeps stage 0 from being asked for.
            const bool mustOffer = stage == last || (stage > 1 && stages.IsHasTurret(campaign, stage - 1, turret));
            EXPECT_TRUE(!mustOffer || stages.IsHasTurret(campaign, stage, turret)) << EnumName(turret);
        }
    }
}

template <class Weekly, class Waves>
void ExpectPlayableWeeks(GameModeType mode) {
    for (const auto& week : ConfigManager::GetConfig<Weekly>().listConfigItems) {
        for (int map : week.maps) {
            const auto* waves = ConfigManager::GetConfig<Waves>().GetStage(map);
            const auto* starts = EndlessSpawnInitConfig::Of(mode).GetStage(map);
            // ASSERT leaves only this function, so a map without its rows ends the walk for this
            // mode while the caller goes on to the next.
            ASSERT_TRUE(waves && starts && ConfigManager::GetConfig<StageConfig>().GetStage(mode, map)) << map;
            for (const auto& wave : waves->waveObjects) {
                for (ObjectIndex unit : wave.GetObjectIndexs())
                    EXPECT_TRUE(starts->GetInitObject(unit)) << map << EnumName(unit);
            }
        }
    }
}

TEST_F(ShippedTables, TheEndlessModesCanRunForEver) {
    ExpectPlayableWeeks<InfiniteModeStageWeeklyConfig, InfiniteModeEmenySpawnOrderConfig>(GameModeType::infinite);
    ExpectPlayableWeeks<RandomModeStageWeeklyConfig, RandomModeEnemySpawnOrderConfig>(GameModeType::random);
    for (int slot = 0; slot < 7; ++slot) EXPECT_TRUE(Get<InfiniteModeGeneralConfig>().GetConfig(LeaderboardType{slot}));

    // Each wave below loopWave must lead to a pool through its reference: with a loopWave of 10,
    // waves 1 to 9 are looked up. The loop's pool is named directly, without a wave.
    const auto expectPools = [](const CardPoolTable& pools, const CardPoolOfWaveTable& ofWave, int loopWave,
                                const std::string& loopPool) {
        EXPECT_TRUE(pools.GetConfig(loopPool));
        for (int wave = 1; wave < loopWave; ++wave)
            EXPECT_TRUE(ofWave.GetConfig(wave) && pools.GetConfig(ofWave.GetConfig(wave)->item_spawn_ref)) << wave;
    };
    expectPools(Get<RandomModeItemSpawnConfig>(), Get<RandomModeItemSpawnWaveAppliedConfig>(),
                general.random_mode_item_spawn_wave_used_for_loop(),
                general.random_mode_item_spawn_item_ref_used_for_loop());
    expectPools(Get<RandomModeChangeItemConfig>(), Get<RandomModeChangeItemWaveAppliedConfig>(),
                general.random_mode_change_item_wave_used_for_loop(),
                general.random_mode_change_item_change_ref_used_for_loop());
    for (int i = 1; i <= general.random_mode_purchase_item_max_number_item_applied(); ++i)
        EXPECT_TRUE(Get<RandomModeShopConfig>().GetShopCfg(EnumName(general.GetAutoPurchaseItem(i))));
    EXPECT_TRUE(IsTurretAttack(general.GetListRandomCardAttack().back().objectIndex));
}

TEST_F(ShippedTables, RewardsCanBeGrantedAndProductsBought) {
    const std::string catalog = StaticUtils::GetResourceFileText("product-catalog.csv");
    std::set<std::string> rewards, productIds;
    const auto expectPriced = [&](const auto& product) {
        if (product.purchase_item != PurchaseType::cash) return;
        // The newline and the comma pin the id to a whole first cell, so that gold_1 is not found
        // inside gold_10. The set of ids is shared by the three tables of products, so an id used
        // twice across them fails as well.
        EXPECT_THAT(catalog, testing::HasSubstr("\n" + product.productId() + ","));
        EXPECT_TRUE(productIds.insert(product.productId()).second) << product.productId();
    };
    const auto expectPackaged = [&](const EventProduct& product) {
        expectPriced(product);
        const auto* package = Get<EventPackageConfig>().GetItem(product.index);
        // ASSERT in a lambda returns from the lambda alone, so the other products are still
        // checked.
        ASSERT_TRUE(package) << product.index;
        for (const auto& reward : package->ListReward()) rewards.insert(reward.objectIndex);
    };
    std::ranges::for_each(RowsOf<ShopConfig>(), expectPriced);
    std::ranges::for_each(RowsOf<EventOfferConfig>(), expectPackaged);
    std::ranges::for_each(RowsOf<EventEndlessRewardConfig>(), expectPackaged);

    for (const auto& row : RowsOf<MissionConfig>()) rewards.insert(row.reward_item);
    for (const auto& row : RowsOf<MissionRandomModeConfig>())
        rewards.insert({row.free_reward_item, row.paid_reward_item});
    for (const auto& row : RowsOf<DailyRewardConfig>()) rewards.insert({row.daily_free_reward, row.daily_ads_reward});
    // The rewards of all the tables above meet in one set, so a name used by many rows is judged
    // once.
    for (const std::string& name : rewards) EXPECT_TRUE(name == "gold" || IsAbilityCount(GetAbilityType(name))) << name;
}

TEST_F(ShippedTables, EventsRunForAFewWeeksEachUnderAnIdOfItsOwn) {
    std::set<std::string> ids;
    std::set<EventIndex> events;
    for (const auto& event : RowsOf<EventGeneralConfig>()) {
        SCOPED_TRACE(event.event_id);
        // The span is measured in fractions of a day. An event that closes before or just as it
        // opens gives 0 or less and fails.
        const double days = (event.DayCloseUTC() - event.DayOpenUTC()).TotalDays();
        EXPECT_GT(days, 0);
        EXPECT_LE(days, 31);
        EXPECT_TRUE(ids.insert(event.event_id).second);
        // Only the first row of an event is ever read: a later window in a row of its own would never open.
        EXPECT_TRUE(events.insert(event.index).second);
    }
}

}  // namespace
}  // namespace redoubt
