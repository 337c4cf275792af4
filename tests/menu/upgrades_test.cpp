/*
 * Tests the upgrade screen, with its tree of turrets and abilities and its skill cards, by buying
 * through the buttons and comparing the nodes, the offer and the saved progress. SetStat and
 * LevelsOf write values and prices into the config, mostly before the menu opens, so the expected
 * texts do not depend on the real tables. Veteran gives a player with stars, gold and progress to
 * spend. Two tests refuse the saving of a purchase and restart the game, to see that neither the
 * goods nor the price were taken.
 */
#include <gmock/gmock.h>

#include "config/tables/objects_upgrade_config.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/stage_config.h"
#include "menu/hub_game.h"
#include "menu/upgrades/tree_board.h"
#include "player/controllers/condition_controller.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "player/save_refusals.h"
#include "support/game/battle_game.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

// The card that is selected when the skill cards open, so tests can buy it without tapping a card
// first.
constexpr SkillCardIndex firstCard = SkillCardIndex::machine_gun_increase_attack;

/// Gives a stat's first levels values and prices of the test's own.
void SetStat(ObjectIndex object, int slot, std::initializer_list<std::pair<double, int>> levels) {
    // Index 0 is the state before a purchase, so {1, 0}, {1.07, 60} means no bonus at first and 7%
    // more for 60 gold. Levels beyond the list keep what the config gives them, and listing more
    // levels than the row has throws.
    auto& row = Edit(ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(object));
    for (int level = 0; const auto [value, cost] : levels) {
        auto& stat = row.objectUpgradeTypes.at(level++).lUpgrade.at(slot);
        stat.value = value;
        stat.cost = cost;
    }
}

// Returns the list inside the config, for writing as well as reading. Entry 0 is the card not yet
// bought, entry 1 holds the price of unlocking it, and the last entry is the top level.
auto& LevelsOf(SkillCardIndex card) {
    return Edit(ConfigManager::GetConfig<SkillCardUpgradeConfig>().GetSkillCardUpgrade(card)).skillCardUpgrades;
}

// Counts the lines that are exactly white, which means lit. The tests compare the count before and
// after a purchase, so it does not matter how many were lit to begin with.
int LitLines(const Driver& game) {
    return std::ranges::count(game.FindAll("line"), Color::White(),
                              [](Node* line) { return line->Require<Image>().color; });
}

/// One letter for each star: grey, yellow or red.
std::string StarsOf(const Driver& game, const std::string& node) {
    std::string stars;
    for (const Image* star : game.Get(node + "/layoutStar").GetAllInChildren<Image>()) {
        const std::string_view key = star->GetSprite().Key();
        // The ending of the sprite's key decides. Whatever is neither red nor empty counts as
        // yellow.
        stars += key.ends_with("red") ? 'r' : key.ends_with("empty") ? 'g' : 'y';
    }
    return stars;
}

TEST(UpgradeTree, BuyingAStatTakesGoldAndOpensTheNext) {
    HubGame game([] {
        // The first purchase leaves 100 - 60 = 40 gold, which is 5 short of the 45 for the next
        // level. The second offer is therefore visible but cannot be tapped.
        SetStat(ObjectIndex::machine_gun_01, 0, {{1, 0}, {1.07, 60}, {1.125, 45}});
        CurrencyController::SetCurrencyGold(100);
    });
    game.Tap("btnUpgrade");
    EXPECT_FALSE(game.IsShown("btnBuy"));
    EXPECT_EQ(game.TextOf("machine_gun_01/txtPurchased"), "Owned");
    EXPECT_TRUE(game.IsShown("machine_gun_01.damage/animLight"));
    // The dot marks a stat that can be afforded: it shows while 100 gold faces a price of 60 and
    // must be gone once 40 faces 45.
    EXPECT_TRUE(game.IsShown("machine_gun_01.damage/redDot"));
    EXPECT_TRUE(game.IsShown("machine_gun_01.attack_range/objLock"));
    const int litBefore = LitLines(game);

    game.Tap("machine_gun_01.damage");
    // The light goes out as soon as the node is selected, before anything is bought.
    EXPECT_FALSE(game.IsShown("machine_gun_01.damage/animLight"));
    // The values are factors and the text shows the part above 1, so 1 reads as 0%, 1.07 as +7%
    // and 1.125 as +12.5%.
    game.Expect("0% -> +7%");
    EXPECT_EQ(game.TextOf("btnBuy"), "Unlock");
    // Remembered so that the purchase can be seen to make the tutorial search exactly once more.
    const int searches = game.tutorial->searches;
    game.Tap("btnBuy");

    EXPECT_EQ(game.TextOf("txtCurrency"), "40");
    game.Expect("7% -> +12.5%");
    EXPECT_EQ(game.TextOf("btnBuy"), "Upgrade");
    EXPECT_FALSE(game.CanTap("btnBuy"));
    EXPECT_EQ(game.TextOf("machine_gun_01.damage/txtCost"), "45");
    EXPECT_FALSE(game.IsShown("machine_gun_01.damage/redDot"));
    EXPECT_FALSE(game.IsShown("machine_gun_01.attack_range/objLock"));
    EXPECT_EQ(LitLines(game), litBefore + 1);
    EXPECT_EQ(game.tutorial->searches, searches + 1);

    // The gold now equals the price exactly, 40 + 5 = 45, and that must be enough. The button has
    // to follow the change without the node being selected again.
    CurrencyController::AddCurrencyGold(5);
    EXPECT_TRUE(game.CanTap("btnBuy"));
}

TEST(UpgradeTree, AStatThatCannotBeSavedIsNotBoughtAndSaysSo) {
    HubGame game([] {
        SetStat(ObjectIndex::machine_gun_01, 0, {{1, 0}, {1.07, 60}, {1.125, 45}});
        CurrencyController::SetCurrencyGold(100);
    });
    game.Tap("btnUpgrade");
    game.Tap("machine_gun_01.damage");
    const auto level = [] {
        return UpgradeController::GetLevelUpgrade(ObjectType::machine_gun_tower, ObjectIndex::machine_gun_01,
                                                  UpgradeType::damage);
    };
    const int before = level();
    // The first function tries to buy and must see the refusal reported. The second checks that
    // the level, the gold and the offer are what they were.
    UnderEachRefusalOfAPurchase(
        [&] {
            game.Tap("btnBuy");
            game.Expect("Nothing was bought");
        },
        [&] {
            EXPECT_EQ(level(), before);
            EXPECT_EQ(game.TextOf("txtCurrency"), "100");
            game.Expect("0% -> +7%");
            EXPECT_EQ(game.TextOf("btnBuy"), "Unlock");
        });
    // Memory could look right while a file held half of the purchase, so the game is started again
    // and the level and gold are read once more.
    game.Restart();
    game.UntilScene(SceneName::menu);
    EXPECT_EQ(level(), before);
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 100);
}

TEST(UpgradeTree, StarsTurnRedAboveFiveAndTheTopLevelIsNotForSale) {
    HubGame game(Veteran);
    game.Tap("btnUpgrade");
    game.Tap("machine_gun_01.damage");
    // Up to level 5 each level turns a grey star yellow, and beyond that a yellow one red. Level 7
    // therefore has 7 - 5 = 2 red stars and 3 yellow ones.
    for (const auto& [level, stars] : {std::pair{0, "ggggg"}, {3, "yyygg"}, {7, "rryyy"}, {10, "rrrrr"}}) {
        // The level is set past the shop while the node stays selected, so the node and the offer
        // have to follow by themselves.
        TowerController::SetTower(ObjectIndex::machine_gun_01, UpgradeType::damage, level);
        EXPECT_EQ(StarsOf(game, "machine_gun_01.damage"), stars);
    }
    EXPECT_EQ(game.TextOf("machine_gun_01.damage/txtPurchased"), "Max");
    EXPECT_FALSE(game.IsShown("machine_gun_01.damage/txtCost"));
    EXPECT_FALSE(game.IsShown("btnBuy"));
    EXPECT_FALSE(game.ShowsText("->"));
}

TEST(UpgradeTree, ATurretNamesItsConditionsAndIsSoldOnceTheyAreMet) {
    HubGame game([] {
        ReachStage(1);
        CurrencyController::SetCurrencyGold(50'000);
    });
    // The condition names the stage before the first one that has the turret: if that were stage
    // 8, the text would ask for stage 7 to be cleared.
    const int firstStage = ConditionController::GetFirstStageHasTurret(ObjectIndex::cannon_02);
    game.Tap("btnUpgrade");
    game.Tap("tab_cannon_tower");
    game.Tap("cannon_02");
    EXPECT_EQ(game.TextOf("txtCondition"), fmt::format("Clear stage {} and own Cannon I first.", firstStage - 1));
    EXPECT_TRUE(game.IsShown("txtLocked"));

    // This meets the condition about the stage but not the one about Cannon I, so the lock must
    // stay until that turret is bought below.
    ReachStage(firstStage);
    EXPECT_TRUE(game.IsShown("cannon_02/objLock"));
    game.Tap("cannon_01");
    game.Tap("btnBuy");
    EXPECT_TRUE(TowerController::IsUnlockTower(ObjectIndex::cannon_01));
    EXPECT_FALSE(game.IsShown("btnBuy"));
    EXPECT_FALSE(game.IsShown("cannon_01/objNonOwer"));
    // One purchase opens two things, the next turret in the tree and the first turret's own stat.
    EXPECT_FALSE(game.IsShown("cannon_02/objLock"));
    EXPECT_FALSE(game.IsShown("cannon_01.damage/objLock"));
}

TEST(UpgradeTree, SwitchingTabsDropsTheSelectionAndItsPicture) {
    HubGame game(Veteran);
    game.Tap("btnUpgrade");
    game.Tap("tab_support_turret");
    // The tab opens with a description that has a second part. The radar's has none, so the part
    // must disappear with the change of selection instead of keeping its old text.
    EXPECT_TRUE(game.IsShown("txtDesSpec2"));
    game.Tap("radar_02");
    EXPECT_TRUE(game.IsShown("pic_radar_tower"));
    EXPECT_FALSE(game.IsShown("pic_time_warping_tower"));
    EXPECT_FALSE(game.IsShown("txtDesSpec2"));
    game.Tap("tab_sniper_tower");
    game.Tap("tab_support_turret");
    EXPECT_FALSE(game.IsShown("pic_radar_tower"));
    EXPECT_FALSE(game.IsShown("radar_02/objSelect"));
    // Coming back to a tab must not leave a second set of nodes beside the first.
    EXPECT_EQ(game.FindAll("radar_02").size(), 1);
}

TEST(UpgradeTree, AnAbilityOnlyDescribesItselfAndItsStatsHaveTheirOwnUnits) {
    HubGame game([] {
        // This stat is a plain number of seconds that starts at 0, unlike the factors that start
        // at 1, so 0.25 is shown as it is.
        SetStat(ObjectIndex::teleport, 0, {{0, 0}, {0.25, 10}});
        // The critical chance comes from a general setting that lists its levels between commas.
        // The first entry is already level 1, so an unbought stat offers 1.07 as +7%.
        BattleGame::SetGeneral("mine_critical_chance_upgrade", "1.07,1.09");
    });
    game.Tap("btnUpgrade");
    game.Tap("tab_support_ability");
    game.Tap("mine");
    // An ability's own node has nothing to sell; the prices belong to its stats.
    EXPECT_FALSE(game.IsShown("txtPrice"));
    EXPECT_FALSE(game.IsShown("mine/txtCost"));
    game.Tap("teleport.activity_time");
    game.Expect("0s -> +0.25s");
    game.Tap("mine.damage");
    game.Expect("Critical chance: 0% -> +7%");
}

TEST(UpgradeTree, NodesSpreadOverTheBoardButNoFurtherThanTheWidestRange) {
    const TreeShape shape{.columns = 5, .rows = 3, .maxRange = {400, 200}};
    // The board is shared out evenly: 1000 / 5 = 200 per column and 450 / 3 = 150 per row. Column
    // 0 is two columns left of the middle and row 0 one row above it, which gives -400 and 150.
    EXPECT_EQ(shape.PointOf({0, 0}, {1000, 450}), Vec2(-400, 150));
    // 5000 / 5 = 1000 and 5000 / 3 are both above the range, so the steps are held at 400 and 200.
    // Column 4 is two to the right and row 2 one below, hence 800 and -200.
    EXPECT_EQ(shape.PointOf({4, 2}, {5000, 5000}), Vec2(800, -200));
}

TEST(UpgradeTree, LinesFromRowToRowRunAboveTheMiddlesOfTheirNodes) {
    HubGame game(Veteran);
    game.Tap("btnUpgrade");
    // The position is taken from the node's parent, since that is what is placed on the board.
    const auto placeOf = [&](const char* node) { return RectOf(*game.Get(node).Parent()).AnchoredPosition(); };
    const Vec2 first = placeOf("machine_gun_01"), second = placeOf("machine_gun_02");
    const auto lines = game.FindAll("line");
    // Lines from row to row are the ones without rotation. The first of them is taken to join the
    // first two machine guns.
    const auto between = std::ranges::find_if(lines, [&](Node* line) { return line->LocalRotation() == 0; });
    ASSERT_NE(between, lines.end());
    // The line's centre lies halfway between the two places, raised by 70, and its length is the
    // distance between the rows.
    EXPECT_EQ(RectOf(**between).AnchoredPosition(), (first + second) * 0.5f + Vec2(0, 70));
    EXPECT_FLOAT_EQ(RectOf(**between).Size().y, first.y - second.y);
}

TEST(UpgradeTree, ALineFollowsItsNodeOnlyWhereThatNeedsAnotherTurretBoughtFirst) {
    // The newest stage offers no second machine gun, so its node is shut.
    HubGame game([] {
        auto& stage = Edit(ConfigManager::GetConfig<StageConfig>().GetStage(GameModeType::normal, 1));
        std::ranges::replace(stage.turret_useds, ObjectIndex::machine_gun_02, ObjectIndex::none);
    });
    game.Tap("btnUpgrade");
    ASSERT_TRUE(game.IsShown("machine_gun_02/objLock"));
    std::vector<Node*> rowToRow = game.FindAll("line");
    // Drops the rotated lines, which do not run from row to row.
    std::erase_if(rowToRow, [](Node* line) { return line->LocalRotation() != 0; });
    // The list from FindAll need not run down the board, so the lines are sorted from the highest
    // to the lowest. Index 0 then leads to the second gun and index 1 to the third.
    std::ranges::sort(rowToRow, std::greater{}, [](Node* line) { return RectOf(*line).AnchoredPosition().y; });
    ASSERT_EQ(rowToRow.size(), 2u);
    // This line is lit although the node below it is locked, because the turret it needs, the
    // first machine gun, is owned. The line to the third stays dark, as the second gun has not
    // been bought.
    EXPECT_EQ(rowToRow[0]->Require<Image>().color, Color::White()) << "to the second machine gun";
    EXPECT_NE(rowToRow[1]->Require<Image>().color, Color::White()) << "to the third, which needs the second";
}

// The cards lie behind a button of the upgrade screen, so the order of the taps matters. The extra
// step gives the new view a frame before a test reads it.
void OpenSkillCards(Driver& game) {
    game.Tap("btnUpgrade");
    game.Tap("btnSkillCard");
    game.Step();
}

TEST(SkillCards, UnlockingOneSpendsStarsAndGoldAndOpensTheNext) {
    HubGame game([] {
        Veteran();
        // Entry 1 is what unlocking costs. The veteran's 17 stars become 15, and the 50000 gold
        // becomes 49970.
        LevelsOf(SkillCardIndex::cannon_increase_attack)[1].skill_card_upgrade_star_cost = 2;
        LevelsOf(SkillCardIndex::cannon_increase_attack)[1].skill_card_upgrade_gold_cost = 30;
    });
    OpenSkillCards(game);
    game.Tap("cannon_increase_attack");
    const std::string next = "cannon_increase_cost_sell_in_combat";
    EXPECT_TRUE(game.IsShown(next + "/objLock"));
    EXPECT_TRUE(game.IsShown("cannon_increase_attack/animLight"));
    EXPECT_EQ(game.TextOf("txtStar"), "17");
    EXPECT_EQ(game.TextOf("btnBuy"), "Unlock");
    const int litBefore = LitLines(game);
    game.Tap("btnBuy");

    EXPECT_EQ(game.TextOf("txtStar"), "15");
    EXPECT_EQ(game.TextOf("txtCurrency"), "49970");
    EXPECT_EQ(game.TextOf("btnBuy"), "Upgrade");
    EXPECT_FALSE(game.IsShown("cannon_increase_attack/animLight"));
    EXPECT_FALSE(game.IsShown("cannon_increase_attack/objNonOwer"));
    EXPECT_FALSE(game.IsShown(next + "/objLock"));
    EXPECT_EQ(LitLines(game), litBefore + 1);
}

TEST(SkillCards, ACardThatCannotBeSavedIsNotBoughtAndSaysSo) {
    HubGame game([] {
        Veteran();
        LevelsOf(SkillCardIndex::cannon_increase_attack)[1].skill_card_upgrade_gold_cost = 30;
    });
    OpenSkillCards(game);
    game.Tap("cannon_increase_attack");
    {
        // The card is saved before the gold, and is taken back from its file too.
        const ReadOnlyFolder refusal("PlayerModels/CurrencyModel.bin");
        // The refusal lasts until the end of this block, so it covers the purchase but not the
        // restart further down.
        game.Tap("btnBuy");
        game.Expect("Nothing was bought");
    }
    EXPECT_EQ(game.TextOf("txtStar"), "17");
    EXPECT_EQ(game.TextOf("txtCurrency"), "50000");
    EXPECT_EQ(game.TextOf("btnBuy"), "Unlock");
    EXPECT_TRUE(game.IsShown("cannon_increase_attack/objNonOwer"));
    game.Restart();
    game.UntilScene(SceneName::menu);
    // Read after the restart, this proves that the card was also taken back from its file and not
    // just from memory.
    EXPECT_FALSE(SkillCardController::IsSkillCardUnlock(SkillCardIndex::cannon_increase_attack));
    EXPECT_EQ(SkillCardController::GetSkillCardLevel(SkillCardIndex::cannon_increase_attack), 0);
}

TEST(SkillCards, LevelsThatCostNothingStopAtTheTop) {
    HubGame game([] {
        Veteran();
        // With nothing to pay, neither stars nor gold can end the buying, so the top level alone
        // has to stop it.
        for (auto& level : LevelsOf(firstCard))
            level.skill_card_upgrade_star_cost = level.skill_card_upgrade_gold_cost = 0;
    });
    OpenSkillCards(game);
    EXPECT_EQ(game.TextOf("txtPriceGold"), "-");
    Button& buy = game.Get("btnBuy").Require<Button>();
    // Emit calls the handler even after the button has gone, which a tap could not do. Presses
    // beyond the top must leave the level where it is.
    for (int press = 0; press < 20; ++press) buy.onClick.Emit();
    EXPECT_EQ(SkillCardController::GetSkillCardLevel(firstCard), LevelsOf(firstCard).back().level);
    EXPECT_FALSE(game.IsShown("btnBuy"));
    EXPECT_EQ(game.TextOf("layoutOffer/txtPurchased"), "Max");
}

TEST(SkillCards, DescriptionsShowTheirValuesAndALockedCardAllItsConditions) {
    HubGame game([] {
        Veteran();
        // On this card 1.007 reads as +7%, a finer scale than that of the turret stats, where 1.07
        // does.
        LevelsOf(SkillCardIndex::increase_retry_stage_clear_reward)[1].cost_upgrades[0].value = 1.007;
        // This card has two effects, and both need a line of their own in the description: +3 and
        // +8.
        LevelsOf(SkillCardIndex::cannon_reduce_cost)[1].cost_upgrades[0].value = 3;
        LevelsOf(SkillCardIndex::cannon_reduce_cost)[1].cost_upgrades[1].value = 8;
    });
    OpenSkillCards(game);
    game.Tap("increase_retry_stage_clear_reward");
    game.Expect("0% -> +7%");
    game.Tap("cannon_reduce_cost");
    game.Expect("0 -> +3");
    game.Expect("0 -> +8");
    EXPECT_TRUE(game.IsShown("txtCondition0"));
    EXPECT_EQ(game.TextOf("txtCondition1"), "Needs Cannon III.");
    EXPECT_FALSE(game.IsShown("btnBuy"));
    EXPECT_TRUE(game.IsShown("txtLocked"));

    // Setting the level directly passes over the conditions, so the card is at its top and locked
    // at once. Both notes then show together, which is also a demanding case for the check that
    // the texts fit.
    SkillCardController::SetSkillCardLevel(SkillCardIndex::cannon_reduce_cost,
                                           LevelsOf(SkillCardIndex::cannon_reduce_cost).back().level);
    EXPECT_TRUE(game.IsShown("layoutOffer/txtPurchased"));
    EXPECT_TRUE(game.IsShown("txtLocked")) << "its conditions still fail";
    EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty());
}

TEST(SkillCards, ATutorialStepRefusesOtherCardsAndTheBuyButton) {
    HubGame game(Veteran);
    OpenSkillCards(game);
    // While a step names a card, tapping another must leave the selection alone. Buying is refused
    // even for the named card, so its level stays 0.
    game.tutorial->onlyCard = firstCard;
    game.Tap("cannon_increase_attack");
    EXPECT_TRUE(game.IsShown("machine_gun_increase_attack/objSelect"));
    game.Tap("btnBuy");
    EXPECT_EQ(SkillCardController::GetSkillCardLevel(firstCard), 0);
}

}  // namespace
}  // namespace redoubt
