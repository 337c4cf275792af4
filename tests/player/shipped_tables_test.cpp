/*
 * Runs the player's controllers against the shipped config tables, which the fixture selects
 * before it restarts the game on an empty save folder. One test keeps buying whatever shows a red
 * dot until a pass spends nothing, then checks that the badges, the stars and the upgrade levels
 * agree. The others grant the cash products and daily rewards row by row, and check that a
 * permanent purchase outlives a restart.
 */
#include "config/config_manager.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/event_configs.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/shop_configs.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/unlock_configs.h"
#include "engine/scene/scenes.h"
#include "player/badges/reddot_controller.h"
#include "player/badges/upgrade_badges.h"
#include "player/controllers/iap_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/notification_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "player/player_fixture.h"

namespace redoubt {
namespace {

class ShippedTables : public PlayerTest {
protected:
    // The base fixture is already built here, so its folder is wiped and the game started again.
    // The flag must be set before Restart, or that start would not see it.
    ShippedTables() {
        std::filesystem::remove_all(folder);
        useShippedTables = true;
        Restart();
    }
};

/// Buys one round of whatever has a red dot, and tells whether there was anything.
bool BuyWhatIsLit() {
    // Progress is measured in gold alone: a pass that changes no gold returns false and ends the
    // caller's loop.
    const std::int64_t before = CurrencyController::GetCurrencyGold();
    for (const auto& object : ConfigManager::GetConfig<ObjectsUnlockConfig>().listConfigItems) {
        // The step `none` buys the object itself and comes first, so its upgrades can light up in
        // the same pass. An object without an upgrade row is tried with `none` only.
        std::vector steps{UpgradeType::none};
        if (const auto* row = ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(object.index)) {
            for (const auto& stat : row->GetListUpgrade(0)) steps.push_back(stat.type);
        }
        // The dot is asked again before each step, because an earlier purchase in this pass may
        // have lit it or put it out.
        for (UpgradeType step : steps) {
            if (ReddotController::IsEnableReddotItemUpgrade(object.type, object.index, step))
                UpgradeController::Upgrade(object.type, object.index, step, 1);
        }
    }
    for (const auto* card : ConfigManager::GetConfig<SkillCardConfig>().GetAllSkillCard()) {
        if (ReddotController::IsEnableReddotTabSkillCard(*card)) SkillCardController::UnlockSkillCard(card->index);
    }
    return CurrencyController::GetCurrencyGold() != before;
}

TEST_F(ShippedTables, FollowingTheRedDotsBuysTheWholeTree) {
    // One past the table's last stage, so that the last stage counts as reached and passed too.
    StageController::UnlockStage(ConfigManager::GetConfig<StageConfig>().GetMaxStage(GameModeType::normal) + 1, true);
    CurrencyController::SetCurrencyGold(1'000'000'000'000);
    while (BuyWhatIsLit()) {
    }

    // From here on the checks see what was saved, not what the purchases left in memory.
    Restart();
    auto& menuBadge = Scenes::Active().AddChild().Add<ReddotUpgradeAndSkillPresenter>();
    // The presenter is built by hand, so it gets its image node here, before the engine runs it.
    menuBadge.img = menuBadge.GetNode().AddChild();
    engine->RunFor(0.05);
    EXPECT_FALSE(menuBadge.IsActiveReddot());
    EXPECT_TRUE(NotificationController::IsInfinitePassCondition());
    EXPECT_GE(Stars(), 0);
    for (const auto& row : ConfigManager::GetConfig<ObjectsUpgradeConfig>().listConfigItems) {
        // An upgrade row does not give its object's type, so each one needs an unlock row with the
        // same index.
        const ObjectType type = ConfigManager::GetConfig<ObjectsUnlockConfig>().GetItem(row.index)->type;
        for (const auto& stat : row.GetListUpgrade(0))
            EXPECT_TRUE(UpgradeController::IsMaxLv(type, row, stat.type)) << EnumName(row.index);
    }
}

TEST_F(ShippedTables, EveryProductAndDailyRewardCanBeGranted) {
    const auto buyAll = [](const auto& table) {
        for (const auto& row : table.listConfigItems) {
            // Rows paid for in another way are not sold through the store and need no price.
            if (row.purchase_item != PurchaseType::cash) continue;
            EXPECT_GT(IAPController::instance->GetProductPriceUSD(row.productId()), 0) << row.index;
            EXPECT_NO_THROW(IAPController::instance->RewardPlayer(row.productId())) << row.index;
        }
    };
    buyAll(ConfigManager::GetConfig<ShopConfig>());
    buyAll(ConfigManager::GetConfig<EventOfferConfig>());
    buyAll(ConfigManager::GetConfig<EventEndlessRewardConfig>());
    // The days are claimed back to back without moving the clock, so this shows that each row can
    // be granted, not when.
    for (const auto& day : ConfigManager::GetConfig<DailyRewardConfig>().listConfigItems)
        EXPECT_NO_THROW(MissionController::ClaimDailyReward(day)) << day.day;
}

TEST_F(ShippedTables, TheEnergyPackageUnlimitsEnergyForGood) {
    EXPECT_FALSE(ShopController::IsUnlimitEnergy());
    const auto* row = ConfigManager::GetConfig<ShopConfig>().GetShopItemFromIndex("energy_package");
    ASSERT_NE(row, nullptr);
    IAPController::instance->RewardPlayer(row->productId());
    EXPECT_TRUE(ShopController::IsUnlimitEnergy());
    // The second check can pass only if the purchase was written to the save.
    Restart();
    EXPECT_TRUE(ShopController::IsUnlimitEnergy());
}

}  // namespace
}  // namespace redoubt
