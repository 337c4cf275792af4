/*
 * Opens the dialogs of the shop, the events and the account at three screen sizes and checks that
 * no text overflows. LookAt hands the current width to Look, which waits, checks and can save a
 * picture; Visit does this for a dialog behind a button and then presses the back key. The order
 * within a test matters, because purchases, the clock and the login change what the later dialogs
 * show.
 */
#include <gmock/gmock.h>

#include "hub_game.h"
#include "menu/account/popup_change_nick_name.h"
#include "menu/account/popup_choose_data.h"
#include "menu/account/server_wait.h"
#include "player/controllers/event_controller.h"
#include "player/controllers/shop_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/stage_model.h"
#include "player/models/tower_model.h"
#include "player/saves/model_kinds.h"
#include "widgets/ports/dialogs_port.h"

namespace redoubt {
namespace {

/// Set REDOUBT_SHOTS to a folder to look at the screens.
void Look(Driver& game, std::string_view name, int width) {
    game.Wait(0.8);
    EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty()) << name;
    // std::getenv returns null when the variable is unset, and then no picture is taken. Otherwise
    // the look "shop_gold" at width 1920 is saved as shop_gold-1920.png in that folder.
    if (const char* folder = std::getenv("REDOUBT_SHOTS")) game.Shot(fmt::format("{}/{}-{}.png", folder, name, width));
}

class ShopScreens : public testing::TestWithParam<Vec2i> {
protected:
    void LookAt(std::string_view name) { Look(game, name, GetParam().x); }
    void Visit(std::string_view button, std::string_view name) {
        game.Tap(button);
        LookAt(name);
        game.PressKey("Escape");
    }

    HubGame game{[] {
                     ReachStage(5);
                     CurrencyController::SetCurrencyGold(170);
                 },
                 {.size = GetParam()},
                 {.serverUrl = "local"}};
};

TEST_P(ShopScreens, EveryTextOfTheShopAndTheEventsFits) {
    ShopController::DeseaseAmountCanBuy("hammer", 1);
    ShopController::DeseaseAmountCanBuy("gas", 2);
    game.Tap("btnShop");
    for (const std::string tab : {"package", "gold", "energy", "ads", "item"}) {
        game.Tap("btnTab_" + tab);
        LookAt("shop_" + tab);
    }
    Visit("hammer/btnBuy", "quantity");
    Visit("btnOpenPackageAttendance", "attendance");
    // The package is bought and its first day collected, then the clock moves on by 24 * 60
    // minutes, a full day. The second visit thus sees the dialog in a different state from the
    // first.
    ShopController::BuyShopAccountSpecialDaily("attendance_package");
    ShopController::ReceviedFromShopAccountSpecialDaily("attendance_package", 1);
    game.Wait(1);
    TimeMenuController::AddTime(24 * 60);
    game.Wait(2);
    PopupManager::CloseAllPopup();
    Visit("btnOpenPackageAttendance", "attendance_running");
    EventController::BuyEventOffer("offer_05");
    Visit("btnEventBlackFridayOffer", "offers");
    Visit("btnEventBlackFridayEndless", "chain");
    Dialogs().ShowShop(CategoryType::gold).Forget();
    LookAt("popup_gold");
    for (const std::string tab : {"package", "item"}) {
        game.Tap("PopupShop/btnTab_" + tab);
        LookAt("popup_" + tab);
    }
}

TEST_P(ShopScreens, EveryTextOfTheAccountFits) {
    game.Tap("btnSetting");
    LookAt("settings");
    Visit("btnLanguage", "language");
    Visit("btnRate", "review");
    game.LogIn();
    Visit("btnPushNoti", "consent");
    LookAt("settings_logged_in");
    Visit("btnCloudSave", "cloud");
    Visit("btnDeleteAcc", "delete");

    const auto lookAndClose = [&](std::string_view name) {
        LookAt(name);
        PopupManager::CloseAllPopup();
    };
    PopupManager::CloseAllPopup();
    PopupManager::OpenPopup<PopupChangeNickName>();
    lookAndClose("nickname");
    // The models are turned into JSON before the tower below is unlocked, so the cloud side lacks
    // that unlock.
    const PopupChooseData::Models cloud{{"StageModel", ModelToJson(GetPlayerModel<StageModel>())},
                                        {"TowerModel", ModelToJson(GetPlayerModel<TowerModel>())}};
    TowerController::UnlockTower(ObjectIndex::cannon_02, true);
    PopupChooseData::OpenChooseData(cloud, {}, {});
    lookAndClose("choose");
    Dialogs().OpenBanUser();
    lookAndClose("ban");
    // The two times lie 2,592,000 seconds apart, which is 30 days.
    Dialogs().OpenDeletedAccount({.request_time = 1'799'064'000, .out_time = 1'801'656'000, .nickname = "Fox"});
    lookAndClose("pending");
    // This source is given no result, so the wait is still going on when the screen is looked at.
    const TaskCompletionSource<> answer;
    WaitForServer([&answer] { return answer.GetTask(); }, {}).Forget();
    LookAt("waiting");
}

// The shapes are 16:9, 4:3 and 20:9. The width names each instance, and GoogleTest needs unique
// names, so a new size must not repeat a width.
INSTANTIATE_TEST_SUITE_P(, ShopScreens, testing::Values(Vec2i{1920, 1080}, Vec2i{1024, 768}, Vec2i{2400, 1080}),
                         [](const auto& size) { return std::to_string(size.param.x); });

}  // namespace
}  // namespace redoubt
