/*
 * Checks how purchases and rewards change the player's saved state: tower and ability upgrades,
 * item stock, stars, skill cards and the conditions that open them. The tests call the controllers
 * and read the outcome back through the models, the recorded analytics events and the uploaded
 * text. Their expected totals are worked out from a new player who owns 1000 gold and no items.
 * Several call Restart() midway, so that what is checked after it has to have outlived the running
 * game.
 */
#include "config/config_manager.h"
#include "config/tables/skill_card_configs.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/condition_controller.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "player/models/statistic_model.h"
#include "player/player_fixture.h"

namespace redoubt {
namespace {

using Upgrades = PlayerTest;
using testing::ElementsAre;
using enum ObjectIndex;
using UpgradeType::attack_range, UpgradeType::damage, UpgradeType::fire_rate;

constexpr ObjectType gun = ObjectType::machine_gun_tower;
constexpr ObjectType ability = ObjectType::support_ability;
constexpr SkillCardIndex firstCard = SkillCardIndex::machine_gun_increase_attack;

// The three levels cost 100, 200 and 300, so 600 of the 1000 gold goes and 400 stays; AddGoldPaid
// feeds a statistic and adds nothing to that balance. In each LaserUpgrade event the free and the
// paid part add up to the level's price, as 50 + 150 = 200 for the second.
TEST_F(Upgrades, EachLevelCostsItsOwnPriceAndPurchasedGoldGoesFirst) {
    StatisticController::AddGoldPaid(150);
    for (int level = 0; level < 3; ++level) {
        EXPECT_FALSE(UpgradeController::IsMaxLv(gun, machine_gun_01, attack_range));
        UpgradeController::Upgrade(gun, machine_gun_01, attack_range, 1);
    }
    EXPECT_THAT(analytics->events,
                ElementsAre("machine_gun_01 attack_range 1", "LaserUpgrade attack_range -0 free -100 paid",
                            "machine_gun_01 attack_range 2", "LaserUpgrade attack_range -50 free -150 paid",
                            "machine_gun_01 attack_range 3", "LaserUpgrade attack_range -150 free -150 paid"));

    Restart();
    EXPECT_EQ(Gold(), 400);
    EXPECT_EQ(GetPlayerModel<StatisticModel>().goldUsed.Get(), 600);
    EXPECT_TRUE(UpgradeController::IsMaxLv(gun, machine_gun_01, attack_range));
    // The last level's price stays on show; a level that the table has since lost costs nothing.
    for (const auto [level, price] : {std::pair(0, 100), {2, 300}, {3, 300}, {4, 0}})
        EXPECT_EQ(UpgradeController::GetCost(gun, machine_gun_01, attack_range, level), price) << level;
    EXPECT_FALSE(UpgradeController::IsBuyed(gun, machine_gun_01, damage));
}

// Of the 1000 gold the turret takes 500, and the 500 left would still buy machine_gun_02. The
// ability takes 100 more, and the remaining 400 no longer would.
TEST_F(Upgrades, BuyingATurretOrRaisingAnAbilityIsSavedAndUploaded) {
    server->isLoggedIn = true;
    UpgradeController::Upgrade(gun, machine_gun_03, UpgradeType::none, 1);
    EXPECT_TRUE(UpgradeController::IsCanBuy(gun, machine_gun_02, UpgradeType::none));
    UpgradeController::Upgrade(ability, mine, damage, 1);
    EXPECT_FALSE(UpgradeController::IsCanBuy(gun, machine_gun_02, UpgradeType::none));
    EXPECT_THAT(analytics->events,
                ElementsAre("unlock machine_gun_03", "LaserUpgrade none -500 free -0 paid", "mine damage 1"));
    // The second upload goes once the first has been answered.
    engine->RunFor(0.1);
    EXPECT_THAT(server->models.at("CurrencyModel"), testing::HasSubstr(":400"));

    Restart();
    // The highest turret owned decides, not how many there are: machine_gun_02 was never bought,
    // yet the answer is 3.
    EXPECT_EQ(TowerController::GetMaxLvTower(gun), 3);
    EXPECT_FALSE(TowerController::IsUnlockObjectType(ObjectType::cannon_tower));
    EXPECT_EQ(AbilityController::GetLevelAbilityMine(damage)->Get(), 1);
    EXPECT_EQ(AbilityController::GetLevelAbilitySonicStrike(damage)->Get(), 0);
}

TEST_F(Upgrades, WhatDoesNotExistFailsAndChangesNothing) {
    // The whole encoded save is compared, so a call that changed something before it threw would
    // be noticed too.
    const std::string before = Manager().Encode();
    EXPECT_ANY_THROW(UpgradeController::Upgrade(gun, tank_01, damage, 1));
    EXPECT_ANY_THROW(UpgradeController::Upgrade(ability, mine, fire_rate, 1));
    // The stock starts empty, so taking one mine away has to fail rather than leave -1.
    EXPECT_ANY_THROW(AbilityController::SubAbility(AbilityIndex::mine, 1));
    EXPECT_ANY_THROW(RewardController::AddItem("energy", 1));
    EXPECT_ANY_THROW(RewardController::AddItem("teleport", 1));
    EXPECT_ANY_THROW(StageController::SetTimeVictoryWithStar(2, 1));
    EXPECT_ANY_THROW(StageController::SetTimeVictoryWithStar(1, 0));
    EXPECT_ANY_THROW(StageController::GetStage(0));
    EXPECT_EQ(Manager().Encode(), before);
}

TEST_F(Upgrades, CountersWrapOrSaturateAndGoldMayGoIntoDebt) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // The sum of 2^32 + 5 tells the counters apart: goldUsed wraps and keeps only 5, while the
    // balance takes all of it, 1000 - 4294967301 = -4294966301.
    CurrencyController::SubCurrencyGold((std::int64_t{1} << 32) + 5);
    StatisticController::AddGoldPaid(largest - 1);
    // This would pass the largest value by one; the total stops at the largest instead.
    StatisticController::AddGoldPaid(2);
    EXPECT_EQ(Gold(), -4'294'966'301);
    EXPECT_EQ(GetPlayerModel<StatisticModel>().goldUsed.Get(), 5);
    EXPECT_EQ(GetPlayerModel<StatisticModel>().goldPaidRx.Get(), largest);
}

TEST_F(Upgrades, ARandomModeBattleHasAStockOfItsOwn) {
    // all_item adds 2 to each of the nine counted items and gas gets 1 more. Once hero has lost
    // its 2 again, that gives the 3, the 2s and the 0 in the list at the end; gold_ad turns 1000
    // gold into 1050.
    RewardController::AddItems({{"all_item", 2}, {"gas", 1}, {"gold_ad", 50}, {"energy_ad", 5}});
    AbilityController::SubAbility(AbilityIndex::hero, 2);
    EXPECT_FALSE(AbilityController::IsAllowSelectAbility(AbilityIndex::hero));

    battle->isRandomMode = true;
    RewardController::AddItem("gas", 10);
    AbilityController::SubAbility(AbilityIndex::gas, 1);
    // 10 - 1 = 9: the 3 gas from before the battle are not counted in. After the restart they are
    // still 3, so the battle's stock never touched them.
    EXPECT_EQ(Stock(AbilityIndex::gas), 9);
    EXPECT_EQ(battle->itemsUsed, 2);

    Restart();
    std::vector<int> stock;
    for (AbilityIndex item : GetListAbilityCount()) stock.push_back(Stock(item));
    EXPECT_THAT(stock, ElementsAre(3, 2, 2, 2, 2, 2, 0, 2, 2));
    EXPECT_EQ(Gold(), 1050);
    EXPECT_EQ(GetPlayerModel<StatisticModel>().itemUsed.Get(), 2);
}

// The stars to spend are those the stages earned less those the cards cost. With 2 + 3 = 5 earned
// and 2 spent on the first card, 3 remain; raising stage 1 to 3 stars makes it 6 - 2 = 4.
TEST_F(Upgrades, StarsFollowTheStagesAndTheCards) {
    EXPECT_FALSE(SkillCardController::IsCanBuy(firstCard, 0));
    StageController::SetAmountStar(1, 2);
    StageController::SetAmountStar(2, 3);
    EXPECT_EQ(Stars(), 5);
    EXPECT_TRUE(SkillCardController::IsCanBuy(firstCard, 0));

    SkillCardController::UnlockSkillCard(firstCard);
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(Gold(), 700);
    EXPECT_FALSE(SkillCardController::IsCanBuy(firstCard, 1));
    EXPECT_THAT(analytics->events, ElementsAre("card 1", "LaserSkillUpgrade increase_attack -300 free -0 paid"));

    Restart();
    StageController::SetAmountStar(1, 3);
    EXPECT_EQ(Stars(), 4);
    EXPECT_TRUE(SkillCardController::IsBuyed(firstCard));
    EXPECT_EQ(SkillCardController::GetCost(firstCard, 2).gold, 600);

    // Locking a card counts again too, and so finds a star price that changed meanwhile.
    ConfigManager::GetConfig<SkillCardUpgradeConfig>()
        .listConfigItems[0]
        .skillCardUpgrades[0]
        .skill_card_upgrade_star_cost = 4;
    // 6 earned less the new price of 4 leaves 2, where the old price would have left 4 as before.
    SkillCardController::IsSkillCardUnlockRx(firstCard).Set(false);
    EXPECT_EQ(Stars(), 2);
}

// The conditions in open and the steps stand in the same order, and step i is to fulfil condition
// i alone. Comparing the whole list before each step also shows that no condition opens early and
// that none closes again.
TEST_F(Upgrades, ConditionsAskForATurretAStatOrAStage) {
    const auto open = [] {
        return std::vector{ConditionController::IsPassCondition(gun, machine_gun_03, 0),
                           ConditionController::IsPassCondition(gun, machine_gun_01, 2),
                           ConditionController::IsPassCondition(ability, mine, 2),
                           ConditionController::IsPassConditionStage(cannon_01, UpgradeType::none),
                           ConditionController::IsPassItemCondition(hammer)};
    };
    const std::function<void()> steps[] = {
        [] { TowerController::SetTower(machine_gun_02, UpgradeType::none, 1); },
        [] { TowerController::SetTower(machine_gun_01, damage, 1); },
        [] { AbilityController::SetAbilityMine(damage, 1); },
        [] { StageController::UnlockStage(2); },
        [] { StageController::SetAmountStar(2, 1); },
    };
    std::vector expected(std::size(steps), false);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(open(), expected);
        steps[i]();
        expected[i] = true;
    }
    EXPECT_EQ(open(), expected);
    EXPECT_TRUE(ConditionController::IsPassItemCondition(gas));
    EXPECT_EQ(ConditionController::GetFirstStageHasTurret(cannon_01), 2);
    EXPECT_EQ(ConditionController::GetFirstStageHasTurret(radar_01), -1);
}

TEST_F(Upgrades, ACardOpensWhenTheLastOfItsConditionsIsMet) {
    const auto& card =
        *ConfigManager::GetConfig<SkillCardConfig>().GetSkillCard(SkillCardIndex::cannon_increase_attack);
    // Declared before watch and so destroyed after it, which keeps the vector alive for as long as
    // the callback may write to it.
    std::vector<bool> seen;
    const Subscription watch = ConditionController::IsPassConditionUnlockSkillCardRx(card).Subscribe(
        [&](bool isOpen) { seen.push_back(isOpen); });
    TowerController::UnlockTower(cannon_01, true);
    SkillCardController::SetSkillCardLevel(firstCard, 1);
    EXPECT_FALSE(ConditionController::IsPassSkillCardCondition(card));
    SkillCardController::SetSkillCardLevel(firstCard, 2);
    EXPECT_TRUE(ConditionController::IsPassSkillCardCondition(card));
    // Unlocking the turret and the card's first level both leave the answer at false, yet false is
    // recorded once: an unchanged answer is not announced again.
    EXPECT_THAT(seen, ElementsAre(false, true));
}

}  // namespace
}  // namespace redoubt
