// What analytics hear of a player who plays by taps.

#include <gmock/gmock.h>

#include "battle/modes/random/game_play_mode_random_manager.h"
#include "config/tables/mission_configs.h"
#include "config/tables/shop_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/weekly_configs.h"
#include "menu/hub_game.h"
#include "online/vendors/in_app_store.h"
#include "player/controllers/shop_controller.h"
#include "support/game/battle_game.h"
#include "support/game/journals.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

/// The events since the last call, each as its name, the parameters that tell what happened and its ids.
/// An id reads as a letter, the same id as the same letter.
std::vector<std::string> Reported(const Driver& game) {
    // Made anew in each call, so letters start again at A: the same letter in two separate reports
    // says nothing about the ids being equal.
    std::map<std::string, char> letters;
    std::vector<std::string> events;
    for (const Json& entry : TakeJournal(game, "analytics")) {
        std::string& event = events.emplace_back(entry["event"]);
        const Json& parameters = entry["parameters"];
        // The parameters are appended in the order of this list, not in the order of the journal
        // entry, and absent or empty ones are left out. The expected strings below depend on that
        // order.
        for (const char* key : {"funnel_step", "play_category", "play_result", "achv_category", "achv_id", "ad_type",
                                "ad_placement", "money_category", "resource_category", "reason", "reason_detail"}) {
            if (const std::string text = parameters.value(key, ""); !text.empty()) event += " " + text;
        }
        for (const char* key : {"replay", "Relay", "continue", "box", "count"}) {
            // The value is written as JSON, so a text keeps its quotes and a number has none:
            // replay="N" but Relay=0.
            if (parameters.contains(key)) event += fmt::format(" {}={}", key, parameters[key].dump());
        }
        for (const char* key : {"u_play_id", "u_achv_id", "u_sale_id", "u_ad_id", "transaction_id"}) {
            const std::string id = parameters.value(key, "");
            // emplace leaves a known id with its first letter and gives a new one the next: the
            // first id gets A, the second B. All five keys share the map, so an id that appears
            // under two different keys shows the same letter under both.
            if (!id.empty())
                event += fmt::format(" {}={}", key, letters.emplace(id, 'A' + letters.size()).first->second);
        }
    }
    return events;
}

// Clears as many waves as the battle has, then waits for the popup, so callers can tap its buttons
// or read the reports at once.
void WinStage(BattleGame& game) {
    for (int wave = game.Battle().maxWave; wave > 0; --wave) game.ClearWave();
    game.Until("PopupVictory");
}

// Sets the gold to a fixed sum before the defeat, so that the revival can be paid for whatever the
// player held. The wait lets the battle resume before the caller goes on.
void ReviveForGold(BattleGame& game) {
    CurrencyController::SetCurrencyGold(10'000);
    game.LoseBase();
    game.Tap("btnResurrectedGold");
    game.Wait(2);
}

TEST(ReportedEvents, OnlyAFirstVictoryIsAMilestoneAndBringsItems) {
    BattleGame game;
    // Gives the stage a first-clear reward of two hammers, so that the first victory has an item
    // to report and the second can be seen to bring none.
    Edit(ConfigManager::GetConfig<StageConfig>().GetStage(GameModeType::normal, 1)).firstClearRewards = {
        {ObjectIndex::hammer, 2}};
    WinStage(game);
    game.Tap("btnWatchAds");
    EXPECT_THAT(
        Reported(game),
        ElementsAre("trackError_openGame", "funnel FirstTitle", "trackError_menuGame", "funnel First_Wave",
                    "money GetFreeCrystal Stage 1 u_play_id=A", "funnel Stage_Clear_1",
                    R"(playend Stage Clear replay="N" Relay=0 u_play_id=A)", "resource Hammer Stage 1 u_play_id=A",
                    "money GetFreeCrystal SkipAdsReward IncreaseRewardVictory u_ad_id=B",
                    "advertisement Reward IncreaseRewardVictory u_ad_id=B"));

    game.Tap("btnOk");
    game.UntilScene(SceneName::menu);
    EnterBattle(game, GameModeType::normal, 1);
    // Takes and drops what the ad, the menu and the new battle reported, so that the next check
    // sees the second victory alone. That one has no funnel step and no item, and its replay flag
    // turns from N to Y.
    Reported(game);
    WinStage(game);
    EXPECT_THAT(Reported(game), ElementsAre("money GetFreeCrystal Stage 1 u_play_id=A",
                                            R"(playend Stage Clear replay="Y" Relay=0 u_play_id=A)"));
}

TEST(ReportedEvents, AnInfiniteRunNamesItsMapsSlot) {
    BattleGame game;
    const auto& week = *ConfigManager::GetConfig<InfiniteModeStageWeeklyConfig>().GetCurrentWeekCfg();
    // The map is entered by its number, but the events name its place in the week's list counted
    // from one: maps[2] is reported as Infinity3.
    EnterBattle(game, GameModeType::infinite, week.maps[2]);
    Reported(game);
    ReviveForGold(game);
    game.LoseBase();
    game.Tap("btnQuit");
    // Both defeats report the end of a play under one play id. The second differs by its replay
    // flag and by Relay, which has risen to 1 after the revival.
    EXPECT_THAT(Reported(game), ElementsAre(R"(playend Infinity3 Lose replay="N" Relay=0 u_play_id=A)",
                                            "money GetFreeCrystal BuyRelay3 1 u_play_id=A",
                                            R"(playend Infinity3 Lose replay="Y" Relay=1 u_play_id=A)",
                                            "advertisement Interstitial defeat_popup"));
}

TEST(ReportedEvents, ARandomRunCountsItsRevivesAndBoxesUpToTheQuit) {
    BattleGame game(GameModeType::random);
    Reported(game);
    ReviveForGold(game);
    // Starts the box without waiting for its task to end; the frames run by the calls below carry
    // it on.
    GamePlayModeRandomManager::Running()->ActiveRandomBox(false).Forget();
    game.ClearWave();
    game.Wait(2);
    // Closing must come before the report is taken, because the draw belongs to a run that was
    // left and not lost. Unlike in the infinite mode, the defeat before the revival reports no end
    // of play.
    game.Close();
    EXPECT_THAT(Reported(game),
                ElementsAre("money GetFreeCrystal 1 u_play_id=A", "RandomContinue count=1", "RandomBoxBuy count=1",
                            "RandomWaveClear", "RandomResult draw continue=1 box=1",
                            R"(playend Random Draw replay="N" Relay=1 u_play_id=A)"));
}

TEST(ReportedEvents, EachPurchaseTiesItsEventsTogether) {
    HubGame game(Veteran);
    // Drops the events of the start, so that the first purchase is compared alone. Each later
    // check begins where the one before it took the journal.
    Reported(game);
    game.Tap("btnUpgrade");
    game.Tap("machine_gun_01.damage");
    game.Tap("btnBuy");
    EXPECT_THAT(Reported(game), ElementsAre("achievement Laser Turret 1 DamageLand u_achv_id=A",
                                            "money GetFreeCrystal LaserUpgrade damage u_achv_id=A"));

    PopupMissionList::instance->MoveTabShop(CategoryType::item);
    for (const char* button : {"hammer/btnBuy", "PopupPurchase/btnBuy", "btnYes"}) game.Tap(button);
    EXPECT_THAT(Reported(game), ElementsAre("money GetFreeCrystal CrystalShop hammer u_sale_id=A",
                                            "resource Hammer CrystalShop hammer u_sale_id=A"));

    const ShopConfigItem& gold = *ConfigManager::GetConfig<ShopConfig>().GetListShopItem(CategoryType::gold).front();
    // Buys straight from the store and not by a shop button; the purchase then waits for its
    // dialog to be accepted. Events are read only after the dialog is gone.
    Store().Purchase(gold.productId());
    game.Tap("btnAccept");
    game.UntilGone("TestDialog");
    // The sale id and the transaction id both read as A, which means that they are the same id and
    // not just two first ones.
    EXPECT_THAT(Reported(game), ElementsAre("money GetPaidCrystal IAPShop " + gold.index + " u_sale_id=A",
                                            "purchase transaction_id=A", "saleshistory u_sale_id=A"));
}

TEST(ReportedEvents, TheMenusGiftsNameTheirSource) {
    HubGame game(Veteran);
    // Empties the journal before the tap and reads it after the popups are closed, so opening the
    // menu beforehand is not counted while anything reported on closing is. Each gift also leaves
    // no popup behind for the next.
    const auto eventsOf = [&](std::string_view button) {
        Reported(game);
        game.Tap(button);
        PopupManager::CloseAllPopup();
        return Reported(game);
    };
    auto& wave = ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems.front();
    wave.free_reward_item = "hammer";
    // Brings the player's best wave up to exactly what the first mission asks for, before the
    // popup opens, so that its free reward can be claimed.
    StageController::SetWaveRandomMode(wave.mission_count);
    game.Tap("btnRandomMode");
    EXPECT_THAT(eventsOf("items0/btnFree"), ElementsAre("resource Hammer RandomMission " + wave.index));

    PopupMissionList::instance->MoveTabShop(CategoryType::ads);
    EXPECT_THAT(eventsOf("gold_ad/btnBuy"), ElementsAre("money GetFreeCrystal SkipAdsReward ShopAd u_ad_id=A",
                                                        "advertisement Reward ShopAd u_ad_id=A"));

    ShopController::BuyShopAccountSpecialDaily("attendance_package");
    game.Tap("btnOpenPackageAttendance");
    // A day's gift from a bought package counts as paid crystal and carries none of the ids,
    // unlike the gift for an ad above, whose two events share one.
    EXPECT_THAT(eventsOf("day1/btnRecevieds1"), ElementsAre("money GetPaidCrystal IAPShop attendance_package"));
}

}  // namespace
}  // namespace redoubt
