/*
 * Drives the cheat popups as a developer would, by tapping buttons and filling in rows, and then
 * reads the effect from the controllers or the running battle. The menu tests share a fixture that
 * opens the popup over the menu; some restart the game to show that a change was saved. The battle
 * tests start a battle in the mode they need and often rewrite config rows first, so that the
 * expected sums and shares can be worked out by hand. One test runs without developer tools and
 * expects the cheats to stay out of reach.
 */
#include "battle/obstacles/obstacle_manager.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "config/tables/general_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/skill_card_configs.h"
#include "devtools/balance/balance_log.h"
#include "devtools/cheats/value_row.h"
#include "devtools/dev_game.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/kit.h"
#include "widgets/ports/dialogs_port.h"

namespace redoubt {
namespace {

using enum ObjectIndex;

// Gives the text as the field shows it, which can differ from the number that the row reads from
// it.
std::string FieldOf(const Driver& game, const std::string& row) {
    return game.Get(row + "/inputField").Require<InputField>().GetText();
}

class MenuCheats : public testing::Test {
protected:
    MenuCheats() {
        SettleInMenu(game);
        OpenCheats(game);
    }

    // Leaves the cheats closed, unlike the constructor: what follows a restart looks at the loaded
    // data.
    void Restart() {
        game.Restart();
        SettleInMenu(game);
    }

    GameDriver game{{}, withDevTools};
};

TEST_F(MenuCheats, RowsKeepWhatIsTypedWithinTheirRange) {
    // Puts a single row in a layer of its own, types into it, and compares both the text that
    // stays in the field and the number read from it.
    const auto check = [this]<class Number>(CheatValue<Number> range, const std::string& typed,
                                            const std::string& shown, Number value) {
        Node& layer = AddLayer(Scenes::Active(), UiLayer::Cover, Column(Gap::None));
        const auto& row = AddItem<CheatValueRow<Number>>(layer, range, nullptr);
        game.Step();
        game.Tap("row/inputField");
        // The field may start with a value, so its content is selected and deleted before typing.
        game.PressKey("LeftControl+a");
        game.PressKey("Backspace");
        // Characters go in one by one, so the field reacts to each of them as it would to a person
        // typing.
        for (char key : typed) game.Type(std::string(1, key));
        EXPECT_EQ(FieldOf(game, "row"), shown) << typed;
        EXPECT_EQ(row.GetValue(), value) << typed;
        // The next check looks for a row of the same name, so this one has to be gone by then.
        layer.Destroy();
        game.Step();
    };
    const CheatValue<std::int64_t> whole{.itemName = "row"}, level{.itemName = "row", .limit = 10};
    check(whole, "1234567", "1,234,567", 1'234'567L);
    // The value is a 64-bit number, yet a row without a limit of its own stops at the largest
    // 32-bit one.
    check(whole, "99999999999999999999", "2,147,483,647", 2'147'483'647L);
    check(level, "0", "1", 1L);
    check(level, "x", "x", 1L);
    // With a point in it the text stays as typed and the point is skipped in reading, so "9.9"
    // gives 99, past the limit of 10.
    check(level, "9.9", "9.9", 99L);

    const CheatValue<double> percent{.itemName = "row", .limit = 100};
    check(percent, "12.05", "12.05", 12.05);
    check(percent, "150", "100", 100.0);
    check(percent, "", "", 0.0);
    // Text that is no usable number stays visible but counts as zero.
    check(percent, "NaN", "NaN", 0.0);
}

TEST_F(MenuCheats, ChangeThePlayersDataForGood) {
    auto& tutorials = GetPlayerModel<TutorialModel>();
    // Both flags are cleared first, so that the button has something to complete.
    tutorials.isCompleteTutorialGameplay.Set(false);
    tutorials.isCompleteTutorialGameplayRandom.Set(false);
    SetRow(game, "Currency", "123456");
    SetRow(game, "Unlock_Stage", "3");
    SetRow(game, "hammer", "42");
    game.Tap("btnCompleteTutorialRandomMode");
    EXPECT_TRUE(tutorials.isCompleteTutorialGameplay.Get() && tutorials.isCompleteTutorialGameplayRandom.Get());

    game.Tap("btnCheatUpgrade");
    // Only the toggled tower is meant by the next tap: cannon_02 ends up unlocked at its highest
    // level, and machine_gun_01 stays locked.
    game.Tap("cannon_02/toggle");
    game.Tap("btnSetAll");
    game.Tap("btnCheatSkillCard");
    game.Tap("btnSetAll");
    game.Tap("btnCheatTime");
    SetRow(game, "Day", "2");
    // The month is written first, so the day is the 6th, which is checked again after the restart.
    game.Expect("Time Currently: 01/06/2027");

    // From here on the values come from the saved data, not from the objects that the cheats wrote
    // to.
    Restart();
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 123456);
    EXPECT_EQ(StageController::GetStageMaxUnock(GameModeType::normal), 3);
    EXPECT_EQ(AbilityController::GetCount(AbilityIndex::hammer)->Get(), 42);
    EXPECT_TRUE(TowerController::IsUnlockTower(cannon_02));
    EXPECT_FALSE(TowerController::IsUnlockTower(machine_gun_01));
    EXPECT_EQ(TowerController::GetLvUpgrade(cannon_02, UpgradeType::damage)->Get(),
              ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(cannon_02)->lvMax);
    for (const auto* card : ConfigManager::GetConfig<SkillCardConfig>().GetAllSkillCard())
        EXPECT_TRUE(SkillCardController::IsSkillCardUnlock(card->index));
    EXPECT_EQ(TimeMenuController::UtcNow().Day(), 6);
}

TEST_F(MenuCheats, TheClockStopsShortOfTheLastDate) {
    game.Tap("btnCheatTime");
    game.Tap("Minute/btnSetMax");
    // Repeated steps of the largest size have to end at the clock's upper bound, about the year
    // 9000, instead of running over it.
    for (int press = 0; press < 3; ++press) game.Tap("Minute/btnSet");
    Restart();
    // The restart shows that a saved time this far ahead can be loaded again.
    EXPECT_NEAR(TimeMenuController::UtcNow().Year(), 9000, 1);
}

TEST_F(MenuCheats, TheClockStopsShortOfTheFirstDate) {
    game.Tap("btnCheatTime");
    // The row reads "-3600.000" as 3,600,000 days back, which is more than the calendar holds.
    SetRow(game, "Day", "-3600.000");
    Restart();
    EXPECT_NEAR(TimeMenuController::UtcNow().Year(), 1000, 1);
    // A battle must still be able to start with the clock at its lower bound.
    EnterBattle(game, GameModeType::normal, 1);
}

TEST_F(MenuCheats, TheClockTakesEveryMinuteThatIsTyped) {
    game.Tap("btnCheatTime");
    // The point keeps the text from the field's own reading, so 42,949,672,970 minutes reach the clock, which stops at
    // its last date; only the lowest 32 bits of them would be 10 minutes.
    SetRow(game, "Minute", "42949672.970");
    EXPECT_NEAR(TimeMenuController::UtcNow().Year(), 9000, 1);
}

TEST_F(MenuCheats, TheResolutionTabIsHiddenButWorks) {
    EXPECT_FALSE(game.IsShown("btnCheatResolution"));
    game.Get("PopupCheatTool").Find("btnCheatValidate")->SetActive(false);
    // The hidden tab takes the place of another one and can then be tapped like the rest.
    game.Get("PopupCheatTool").Find("btnCheatResolution")->SetActive(true);
    game.Tap("btnCheatResolution");
    SetRow(game, "screen_width", "2400");
    // Setting the width leaves the height alone.
    EXPECT_EQ(Screen::Size(), Vec2i(2400, 1080));
}

TEST_F(MenuCheats, TheSnapshotButtonsAskNothingOutsideABattle) {
    game.Tap("btnCheatBalance");
    EXPECT_FALSE(game.IsShown("btnSaveData"));
    for (const char* button : {"btnSaveData", "btnLoadData"}) {
        // The buttons are hidden and cannot be tapped, so their click is emitted directly to reach
        // the handler.
        game.Get("PopupCheatTool").Find(button)->Require<Button>().onClick.Emit();
        game.Wait(0.5);
        EXPECT_FALSE(game.IsShown("PopupYesNoOk")) << button;
    }
}

TEST(Cheats, CannotBeReachedByAPlayer) {
    GameDriver game;
    SettleInMenu(game);
    game.Tap("btnSetting");
    game.Until("PopupSettings");
    EXPECT_FALSE(game.IsShown("btnCheatTool"));
    Dialogs().OpenCheatTool();
    // The settings popup is the one that is open; the direct call must not add a second.
    EXPECT_EQ(PopupManager::countListPopupOpen(), 1);

    EnterBattle(game, GameModeType::normal, 1);
    game.Tap("btnSetting");
    game.Until("btnResume");
    EXPECT_FALSE(game.IsShown("btnCheatTool"));
    while (BattleGame::Battle().hpMainBase.Get() > 0) BattleGame::Battle().BeAttackMainBase();
    // A lost battle would be logged with developer tools on. Here neither a record nor the log's
    // folder may appear.
    EXPECT_TRUE(BalanceLog::logDataGamePlays->empty());
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "LogDatas"));
}

TEST(BattleCheats, ChangeTheRunningBattle) {
    BattleGame game(GameModeType::normal, 1, {}, withDevTools);
    GamePlayManager& battle = game.Battle();
    OpenCheats(game);
    EXPECT_FALSE(game.IsShown("btnCheatRandomMode"));
    SetRow(game, "Currency", "777");
    SetRow(game, "Hp_Main_Base", "55");
    // Far beyond the last wave, so the battle has to settle on maxWave.
    SetRow(game, "Wave", "9999");
    game.Tap("toggleEnableFireOneHit");
    EXPECT_EQ(battle.currency.Get(), 777);
    EXPECT_EQ(battle.hpMainBase.Get(), 55);
    EXPECT_EQ(battle.GetWaveCurrent(), battle.maxWave);
    EXPECT_TRUE(battle.isEnableFireOneHit.Get());
    EXPECT_FALSE(battle.isEnableCollider.Get());
    for (const char* shown : {"toggleEnableHp", "toggleEnableName", "toggleEnableSpeed", "toggleEnableCooldownFire",
                              "toggleEnableCollider"})
        EXPECT_TRUE(game.IsShown(shown)) << shown;
    // These controls must be absent from the popup, not merely switched off.
    for (const char* gone : {"toggleEnableRoutes", "Route", "Airway"}) EXPECT_FALSE(game.IsShown(gone)) << gone;
}

TEST(BattleCheats, CriticalOverridesLastUntilTheBattleEnds) {
    BattleGame game(GameModeType::infinite, 1, {}, withDevTools);
    const auto& general = ConfigManager::GetConfig<GeneralConfig>();
    OpenCheats(game, "btnCheatCritical");
    for (const char* tab : {"btnCheatReward", "btnCheatRandomMode", "btnCheatBalance"}) EXPECT_FALSE(game.IsShown(tab));
    SetRow(game, "cannon_02_(%)", "99.5");
    SetRow(game, "Crit_Sonic_Strike_Min_(xDmg)", "500");
    EXPECT_EQ(general.GetCriticleChanceCannon(2), 99.5);
    // With true as second argument the getter gives the value without the override, so this shows
    // that cannon 1 is untouched by the change to cannon 2.
    EXPECT_EQ(general.GetCriticleChanceCannon(1), general.GetCriticleChanceCannon(1, true));
    EXPECT_EQ(general.GetCriticleDmgSonicStrikeMin(), 500);
    // The minimum was raised to 500, so the maximum is pushed to 501 to stay above it, and its row
    // follows.
    EXPECT_EQ(general.GetCriticleDmgSonicStrikeMax(), 501);
    EXPECT_EQ(FieldOf(game, "Crit_Sonic_Strike_Max_(xDmg)"), "501");

    game.Battle().EndStage();
    // Ending the stage drops the override, and both ways of asking agree again.
    EXPECT_EQ(general.GetCriticleChanceCannon(2), general.GetCriticleChanceCannon(2, true));
}

TEST(BattleCheats, OneCardsWeightSpreadsTheRestOverTheOthers) {
    BattleGame game(GameModeType::random, 1, {}, withDevTools);
    // The result of find is used at once, so the table must contain this row.
    auto& cards =
        std::ranges::find(RowsOf<RandomModeItemSpawnConfig>(), "item_spawn_ref_01", &CardPool::index_ref)->init_objects;
    cards.clear();
    // Three equal weights and a zero make shares of a third each and nothing for the radar.
    for (auto [kind, weight] : {std::pair{sniper_01, 1}, {cannon_01, 1}, {machine_gun_01, 1}, {radar_01, 0}}) {
        cards.emplace_back().unit_type = kind;
        cards.back().item_rate = weight;
    }
    OpenCheats(game, "btnCheatRandomMode");
    game.Step();
    // A third in single precision, as it comes.
    EXPECT_EQ(FieldOf(game, "machine_gun_01_(%)"), "33.33333206176758");
    EXPECT_EQ(FieldOf(game, "radar_01_(%)"), "0");
    // Fixing one card at 50 leaves 50 for the other three, 16.667 each after rounding. The split
    // is even, so the radar gets a share too although its weight was 0.
    SetRow(game, "sniper_01_(%)", "50");
    EXPECT_EQ(FieldOf(game, "machine_gun_01_(%)"), "16.667");
    EXPECT_EQ(game.Battle().dictCheatRandomSpawnCard,
              (std::map<ObjectIndex, float>{
                  {sniper_01, 50}, {cannon_01, 16.667f}, {machine_gun_01, 16.667f}, {radar_01, 16.667f}}));
}

TEST(BattleCheats, RewardsPayForSkippedWavesAndObstacles) {
    BattleGame game(GameModeType::normal, 1, {}, withDevTools);
    GamePlayManager& battle = game.Battle();
    auto& waves = RowsOf<EnemySpawnConfig>()[0].waveObjects;
    // Wave 1 gets 10 soldiers and wave 2 gets 20, and each is worth 7 below, so skipping both pays
    // 30 times 7, or 210.
    for (auto& wave : waves) wave.lGroupHaveEnemy = {{.unit_type = soldier_01, .unit_num = 10 * wave.wave}};
    for (auto& enemy : RowsOf<EnemyConfig>()) enemy.reward_in_combat = 7;
    battle.SetCurrency(0);

    OpenCheats(game, "btnCheatReward");
    SetRow(game, "Reward_Until_Wave", "2");
    EXPECT_EQ(battle.currency.Get(), (10 + 20) * 7);
    // Wave 2 is itself skipped and paid for, so the battle goes on with wave 3.
    EXPECT_EQ(battle.GetWaveCurrent(), 3);

    // A reference to the manager's own list, so its size follows what the buttons destroy.
    const auto& obstacles = ObstacleManager::instance->lObstacle;
    const std::size_t standing = obstacles.size();
    game.Tap("btnDestroyObjectWithBuff50");
    // Half of the obstacles go, rounded down: of 7 standing, 3 are destroyed and 4 remain.
    EXPECT_EQ(obstacles.size(), standing - standing / 2);
    EXPECT_TRUE(battle.buffActivatingRx.Contains(AdBuffType::buff_gold_kill_object));
    game.Tap("btnDestroyObject");
    // Clearing the rest without a buff also ends the one that the earlier button began.
    EXPECT_TRUE(obstacles.empty() && battle.buffActivatingRx.IsEmpty());
    // With no obstacle left there is nothing to destroy, so the button refuses taps.
    EXPECT_FALSE(game.CanTap("btnDestroyObjectWithBuff75"));

    // With one wave there is none to skip to.
    PopupManager::CloseAllPopup();
    waves.resize(1);
    OpenCheats(game, "btnCheatReward");
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("Reward_Until_Wave/btnSet"));
    // The button stays visible but is disabled, which is why both checks are needed.
    EXPECT_FALSE(game.CanTap("Reward_Until_Wave/btnSet"));
}

}  // namespace
}  // namespace redoubt
