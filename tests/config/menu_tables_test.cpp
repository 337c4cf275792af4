
/*
 * Fills config tables with a few CSV rows typed into the test, then checks what the menus would
 * read back from them. Fill writes a header as wide as the first row, loads the text into the
 * table that the fixture's manager holds and returns that table. The expected values can be worked
 * out from the rows beside them.
 */
#include "config/table_test.h"
#include "config/tables/event_configs.h"
#include "config/tables/game_tip_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/shop_configs.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/tutorial_config.h"
#include "config/tables/unlock_configs.h"
#include "config/tables/watch_ad_config.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;
using MenuTables = TableTest;

TEST_F(MenuTables, UpgradesSkipEmptyStatsAndRefuseMissingLevels) {
    // The slots that say none drop out, so fire_rate is stat 1 and there is no stat 2. Its factor
    // of 1.2 reads as 20 percent. A stat that the level lacks costs 0, but level 4, which has no
    // row, throws.
    const std::string stats = ",damage,1.1,100,none,0,0,fire_rate,1.2,150,none,0,0";
    const auto& row = *Fill<ObjectsUpgradeConfig>({"mine,5" + stats, "mine,1" + stats}).GetObj(ObjectIndex::mine);
    EXPECT_EQ(row.GetMaxLv(), 5);
    EXPECT_EQ(row.GetStatUpgrade(1, 1).valuePrecent(), 20);
    EXPECT_EQ(row.GetCost(1, UpgradeType::attack_range), 0);
    EXPECT_THROW(row.GetListUpgrade(4), std::out_of_range);
    EXPECT_THROW(row.GetStatUpgrade(1, 2), std::out_of_range);
}

TEST_F(MenuTables, SayWhatANewPlayerOwns) {
    const auto& unlocks = Fill<ObjectsUnlockConfig>(
        {"gas,spec_support_ability,none,owned,none,none,none", "mine,support_ability,unlocked,none,none,none,none"});
    EXPECT_THAT(unlocks.GetItemsTowerOwned(), ElementsAre(unlocks.GetItem(ObjectIndex::gas)));
    EXPECT_THAT(unlocks.GetItemsAbilityNonOwned(), ElementsAre(unlocks.GetItem(ObjectIndex::mine)));

    const auto& cards = Fill<SkillCardConfig>({"0,card,1,unlocked,machine_gun_01,0,none,none,0,output",
                                               "1,card,4,buy_card,cannon_03,1,none,none,0,output",
                                               "2,card,9,buy_card,none,0,unlock,none,0,none"});
    // Card 2 is owned although its row says buy_card, so only card 1 is left over. It also belongs
    // to no group: the 9 in its row leaves the count at 4, and asking for its place throws.
    EXPECT_THAT(cards.GetItemsSkillCardOwned(), SizeIs(2));
    EXPECT_THAT(cards.GetItemsSkillCardNonOwned(), ElementsAre(cards.GetSkillCard(SkillCardIndex{1})));
    EXPECT_EQ(cards.GetCountGroup(), 4);
    EXPECT_THROW(cards.IsSkillCardFirstInGroup(SkillCardIndex{2}), std::out_of_range);
}

TEST_F(MenuTables, ASkillCardHasTargetsValuesAndCosts) {
    constexpr auto damage = SkillCardBuffType::increase_dmg_percent;
    const auto& effects = Fill<SkillCardBuffTargetConfig>(
        {"0,reduce_activation_time,mine,none,hammer,0,absolute,0" + Slots(7, "-1") + ",output"});
    EXPECT_THAT(effects.GetListSkillCard(SkillCardBuffType::reduce_activation_time, SkillCardBuffTarget::hammer),
                SizeIs(1));
    EXPECT_THAT(effects.listConfigItems[0].GetListBuffTarget(damage), SizeIs(0));

    // A row without a key adds the next level to the card above it. Two levels take 10 + 20 = 30
    // stars, and the third level's 40 is not counted. A buff that the card never gives throws.
    const auto& card =
        Fill<SkillCardUpgradeConfig>({"0,1,10,5,none,0,0,1.1,output", ",2,20,6,none,0,0,1.3,", ",3,40,7,none,0,0,1.5,"})
            .listConfigItems[0];
    EXPECT_EQ(card.GetTotalStarUsedUpgrade(2), 30);
    EXPECT_EQ(card.GetSkillCardValue(damage, 2), 1.3);
    EXPECT_THROW(card.GetSkillCardValue(SkillCardBuffType::reduce_activation_time, 2), std::out_of_range);
}

TEST_F(MenuTables, TheShopHidesOtherStoresProducts) {
    const auto& shop = Fill<ShopConfig>(
        {"pass,consumable,special,amazon,0,daily,1,cash,pass.id,1,,", "gas,consumable,item,all,0,none,0,gold,120,1,,"});
    // Each slot takes seven cells. The last seven slots name no item, so their day 3 and their 999
    // count for nothing: two days remain, with 100 + 200 = 300 gold.
    const auto& package =
        Fill<ShopPackageConfig>({"pass,gold,login_day,1,100,,,0,gas,none,0,5,,,0,gold,login_day,2,200,,,0" +
                                 Slots(7, "none,login_day,3,999,,,0")})
            .listConfigItems[0];
    EXPECT_EQ(shop.GetShopItemFromIndex("pass"), nullptr);
    EXPECT_THAT(shop.GetListShopAccountDailyItem(), ElementsAre(shop.GetShopItem("pass.id")));
    EXPECT_EQ(shop.GetShopItemFromIndex("gas")->GetPricePurchase(), 120);
    EXPECT_EQ(package.GetCountDaysRecevied(), 2);
    EXPECT_EQ(package.GetTotalGoldReceviedDaily(), 300);
}

TEST_F(MenuTables, AnEventPackageSumsItsRewardsInOrder) {
    // The item none and the amount 0 give nothing, and the two gold slots merge into 100 + 50 =
    // 150. Hero stays ahead of gold, so the order is that of the row, not of the alphabet.
    const auto& packages = Fill<EventPackageConfig>({"offer,hero,1,,gold,100,,none,10,,gas,0,,gold,50,"});
    EXPECT_THAT(packages.GetItem("offer")->GetRewardDict(), ElementsAre(Pair("hero", 1), Pair("gold", 150)));
}

TEST_F(MenuTables, TipTabsOpenAtTheirFirstTipAndAdsFollowOnlyTheirButtons) {
    const auto& tips = Fill<GameTipConfig>({"a,general,1,t,r", "b,turret,5,t,r", "c,turret,4,t,r"});
    // The tab opens one below the lowest number of its category: 4 - 1 = 3, though the row with 5
    // comes first. A category without tips gives one less than the largest int.
    EXPECT_EQ(tips.GetTipIndex(CategoryGameTipType::turret), 3);
    EXPECT_EQ(tips.GetTipIndex(CategoryGameTipType::random), 2147483646);
    EXPECT_EQ(tips.GetGameTip(5)->index, "b");
    EXPECT_EQ(tips.GetMaxTip(), 3);

    const auto& ads = Fill<WatchAdConfig>({"x,defeat_popup,click_exit_btn", "y,victory_popup,click_restart_btn"});
    EXPECT_TRUE(ads.IsHaveWatchAd(LocationUI::defeat_popup, ActionClick::click_exit_btn));
    EXPECT_FALSE(ads.IsHaveWatchAd(LocationUI::defeat_popup, ActionClick::click_restart_btn));
}

// The caller gives mission, mode and type as the first three cells. A position with a comma must
// bring its own CSV quotes, or it would split in two and shift the cells after it.
std::string Step(const std::string& idModeAndType, const std::string& position = "none",
                 const std::string& output = "output") {
    return idModeAndType + Slots(2, "none,none") + ",none,0,text,none,empty_ground,tap_empty_ground," + position +
           Slots(11, "none") + "," + output;
}

TEST_F(MenuTables, TutorialStepsWaitForTheTableAndSkipDisabledRows) {
    auto& tutorials = ConfigManager::GetConfig<TutorialConfig>();
    const auto second = tutorials.GetTutorialConfigItem(GameModeType::normal, TutorialType::basic, 1);
    // The table is still empty, so the request for the second step stays pending across a frame.
    engine.RunFrame();
    EXPECT_FALSE(second.IsDone());

    Fill<TutorialConfig>({Step("select_stage,normal,basic"), Step("off,normal,basic", "none", "none"),
                          Step("build,normal,basic", "\"3,5\""), Step("a,normal,skill_card"), Step("b,random,random"),
                          Step("c,normal,skill_card")});
    engine.RunFrame();
    const TutorialConfigItem& step = *second.Result();
    // The row off ends in none and is not counted, so position 1 is build.
    EXPECT_EQ(step.mission, "build");
    EXPECT_EQ(std::tuple(step.location_tuts[0].x, step.location_tuts[0].y, step.location_tuts[0].x_arrow),
              std::tuple(3, 5, -1));
    EXPECT_EQ(step.countStepTutorial, 1);
    EXPECT_EQ(tutorials.GetIndexMinTutorialGamePlay(GameModeType::normal), 2);
    EXPECT_THAT(tutorials.GetAllTutorialOtherNormalBasic(), ElementsAre(TutorialType::skill_card));

    // A position of one number is refused while the table loads, and the message quotes the cell.
    EXPECT_THAT([] { Fill<TutorialConfig>({Step("build,normal,basic", "3")}); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("\"3\" is neither none nor x,y")));
}

}  // namespace
}  // namespace redoubt
