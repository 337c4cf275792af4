/*
 * Opens a table of dialogs inside running battles, at three screen sizes, and checks that each one
 * is shown, logs no error and has no overflowing text. Each ModeDialogs entry gets a battle of its
 * own, and its openings run in sequence in that battle. For each opening the test waits for the
 * dialog, looks at it, taps through its tabs with another look after each, and closes everything.
 * Setting a folder in the environment also saves a picture of every look.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "battle/dialogs/buff_offers.h"
#include "battle/dialogs/gold_offers.h"
#include "battle/dialogs/popup_defeat.h"
#include "battle/dialogs/popup_info_list.h"
#include "battle/dialogs/popup_select_attack_turret.h"
#include "battle/dialogs/popup_victory.h"
#include "devtools/balance/popup_add_data_to_gg_sheet.h"
#include "devtools/balance/share_sheet.h"
#include "devtools/cheats/cheat_panels.h"
#include "devtools/validator/popup_validate_data.h"
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "framework/popup/popup_manager.h"
#include "player/models/buff_model.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

/// A dialog, how to open it with data that a player could meet, and the tabs to look at after the first.
struct Opening {
    // The name is used both to wait for the dialog and to check that it is shown.
    const char* dialog;
    std::function<void(BattleGame&)> open;
    // These are names of buttons, tapped in this order. The dialog must still be shown after each
    // tap.
    std::vector<const char*> tabs = {};
};

/// The dialogs looked at in one battle, in turn.
struct ModeDialogs {
    GameModeType mode;
    // The order matters: an opening that ends the battle has to be the last of its entry, since
    // the next one needs the battle alive.
    std::vector<Opening> openings;
};

/// The dialogs whose texts no other test looks at.
/// Closing a victory or a defeat leaves the battle, so each ends one.
std::vector<ModeDialogs> Dialogs() {
    // The infinite and random modes appear twice because their victory and defeat each need a
    // separate battle.
    return {
        {GameModeType::normal,
         {
             {"PopupActiveBuff",
              [](BattleGame&) {
                  // The count is set before the popup opens, so that it has an owned buff to show.
                  GetPlayerModel<BuffModel>().GetAdBuff(AdBuffType::buff_gold_kill_object).count.Set(3);
                  PopupManager::OpenPopup<PopupActiveBuff>();
              }},
             {"PopupActiveX2Speed", [](BattleGame&) { PopupManager::OpenPopup<PopupActiveX2Speed>(); }},
             {"PopupAdGoldBuff", [](BattleGame&) { PopupManager::OpenPopup<PopupAdGoldBuff>(); }},
             {"PopupAdGoldPlus", [](BattleGame&) { PopupManager::OpenPopup<PopupAdGoldPlus>(); }},
             {"PopupCheatToolGamePlay",
              [](BattleGame&) { PopupManager::OpenPopup<PopupCheatToolGamePlay>(); },
              {"btnCheatResource", "btnCheatCritical", "btnCheatReward", "btnCheatBalance", "btnCheatValidate"}},
             {"PopupCheatTool",
              [](BattleGame&) { PopupManager::OpenPopup<PopupCheatTool>(); },
              {"btnCheatUpgrade", "btnCheatSkillCard", "btnCheatCritical", "btnCheatTime", "btnCheatBalance",
               "btnCheatValidate"}},
             {"PopupValidateData",
              [](BattleGame&) {
                  // Both lists are given entries, so the dialog is looked at with errors and
                  // changes together.
                  const std::vector<LogValidateObj> errors{
                      {GameModeType::normal, 3, {"Stage 3, wave 2: group 4 starts where no route runs"}},
                      {GameModeType::infinite, 1, {"Map 1, wave 12: the enemy carrier_aircraft_06 has no airway"}}};
                  const std::vector<LogValidateObj> changes{
                      {GameModeType::normal, 5, {"Stage 5: the base moved from (3, 4) to (3, 5)"}}};
                  PopupManager::OpenPopup<PopupValidateData>().SetData(errors, changes);
              }},
             {"PopupValidateData",
              [](BattleGame&) {
                  // The same dialog is opened again through its other overload, which takes
                  // finished lines, here with colour tags inside the text.
                  const std::vector<std::string> lines{
                      "[<color=#7EFF75>ERROR CONFIG</color>] mode: normal stage 3 wave 2: no route reaches group 4",
                      "[<color=#7EFF75>ERROR MAP</color>] mode: normal stage 3 airPath_1 error 3: it ends off the map"};
                  PopupManager::OpenPopup<PopupValidateData>().SetData(lines, true);
              }},
             {"PopupAddDataToGGSheet",
              [](BattleGame&) { PopupManager::OpenPopup<PopupAddDataToGGSheet>().SetDataInputUserName([] {}); }},
             {"PopupShareFile",
              [](BattleGame&) {
                  // This one is opened through the port and not by PopupManager, so the ShareSheet
                  // in use has to bring up PopupShareFile.
                  Port<ShareSheet>::Get().Share({.path = "~/.local/share/redoubt/LogDatas/LogDataGamePlay.csv",
                                                 .text = "File Log Gameplay",
                                                 .mimeType = "text/plain",
                                                 .chooserTitle = "Select Sharing App"});
              }},
             {"PopupDefeat", [](BattleGame& game) { game.LoseBase(); }},
         }},
        {GameModeType::infinite,
         {
             {"PopupVictoryInfinite",
              [](BattleGame&) { PopupManager::OpenPopup<PopupVictoryInfinite>().SetData(1234); }},
         }},
        {GameModeType::infinite,
         {
             {"PopupDefeatInfinite", [](BattleGame&) { PopupManager::OpenPopup<PopupDefeatInfinite>().SetData(27); }},
         }},
        {GameModeType::random,
         {
             {"PopupInfoList",
              [](BattleGame& game) {
                  // The dialog is reached as a player would reach it: wait for the box button, tap
                  // it, then tap the info button.
                  game.Until("btnRandomBox");
                  game.Tap("btnRandomBox");
                  game.Tap("btnInfo");
              }},
             {"PopupCheatToolGamePlay",
              [](BattleGame&) { PopupManager::OpenPopup<PopupCheatToolGamePlay>(); },
              {"btnCheatRandomMode"}},
             {"PopupSelectAttackTurret",
              [](BattleGame&) { PopupManager::OpenPopup<PopupSelectAttackTurret>().SetData(ObjectIndex::sniper_01); }},
             {"PopupVictoryRandom", [](BattleGame&) { PopupManager::OpenPopup<PopupVictoryRandom>().SetData(); }},
         }},
        {GameModeType::random,
         {
             {"PopupDefeatRandom", [](BattleGame&) { PopupManager::OpenPopup<PopupDefeatRandom>().SetData(18, 1250); }},
         }},
    };
}

/// Set REDOUBT_SHOTS to a folder to look at the dialogs.
class EveryDialog : public testing::TestWithParam<Vec2i> {};

TEST_P(EveryDialog, ShowsWithoutAnErrorAndItsTextsFit) {
    // The count runs on across battles and includes tabs: the first four dialogs take 01 to 04,
    // PopupCheatToolGamePlay takes 05 and its five tabs 06 to 10. The number in a failure message
    // therefore tells which look it was.
    int shown = 0;
    for (const auto& [mode, openings] : Dialogs()) {
        BattleGame game(mode, 3, {.size = GetParam()}, {.developer = true});
        // The listener holds its own share of the list, so the list stays valid for as long as the
        // listener does, even after this round of the loop.
        auto errors = std::make_shared<std::vector<std::string>>();
        Log::Listen([errors](Log::Level level, std::string_view line) {
            // The line arrives as a view, so its text is copied to outlast the call.
            if (level == Log::Level::Error) errors->emplace_back(line);
        });
        const auto lookAt = [&](const char* dialog) {
            game.Wait(0.8);
            // A failed ASSERT inside this lambda leaves only the lambda, and the loops below carry
            // on. It also fails when the dialog is there but the battle is gone.
            ASSERT_TRUE(game.IsShown(dialog) && GamePlayManager::instance) << dialog;
            const std::string name = fmt::format("{:02}-{}", ++shown, dialog);
            // These are EXPECTs, so a dialog with overflowing text still has its errors checked
            // and its picture taken.
            EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty()) << name;
            EXPECT_THAT(*errors, testing::IsEmpty()) << name;
            // The file name ends with the screen width, as in 01-PopupActiveBuff-1920.png, so the
            // three sizes do not overwrite each other's pictures.
            if (const char* folder = std::getenv("REDOUBT_SHOTS"))
                game.Shot(fmt::format("{}/{}-{}.png", folder, name, GetParam().x));
        };
        for (const auto& [dialog, open, tabs] : openings) {
            // Here in the test body a failure ends the whole test, as the remaining openings would
            // have no battle to run in.
            ASSERT_NE(GamePlayManager::instance, nullptr) << "the battle was left before " << dialog;
            open(game);
            // An opening may only lead to its dialog: the one for PopupDefeat just makes the base
            // fall.
            game.Until(dialog, 10);
            lookAt(dialog);
            for (const char* tab : tabs) {
                game.Tap(tab);
                lookAt(dialog);
            }
            // The list is kept through all tabs of one dialog, so an error from the first look is
            // reported again at each later one. It is cleared before the closing, which means that
            // an error logged while closing counts against the next dialog.
            errors->clear();
            // Everything is closed, not just the named dialog, so that the next opening starts
            // with no popup left over.
            PopupManager::CloseAllPopup();
            game.Wait(0.3);
        }
    }
}

// The width names each case, so a size added here needs a width of its own: test names within a
// suite must differ. The three cover the ratios 16:9, 4:3 and 20:9.
INSTANTIATE_TEST_SUITE_P(, EveryDialog, testing::Values(Vec2i{1920, 1080}, Vec2i{1024, 768}, Vec2i{2400, 1080}),
                         [](const testing::TestParamInfo<Vec2i>& size) { return std::to_string(size.param.x); });

}  // namespace
}  // namespace redoubt
