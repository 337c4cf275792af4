/*
 * Walks through the menu's tabs and dialogs at several screen sizes and checks that no text
 * overflows. Each Screen parameter gives a size and a kind of player, from which the fixture
 * builds its game; LookAt then checks the current view and can save a picture of it. Dialogs are
 * mostly opened through PopupManager, so that they can be seen whatever the player has unlocked.
 */
#include <gmock/gmock.h>

#include "config/tables/game_tip_config.h"
#include "menu/hub_game.h"
#include "menu/missions/popup_daily_reward.h"
#include "menu/modes/energy.h"
#include "menu/modes/popup_select_map_random_mode.h"
#include "menu/tips/popup_help.h"

namespace redoubt {
namespace {

struct Screen {
    Vec2i size;
    bool isVeteran;

    // GoogleTest finds this function by the argument's type and uses it to describe the parameter
    // when a test fails.
    friend void PrintTo(const Screen& screen, std::ostream* out) {
        *out << (screen.isVeteran ? "a veteran at " : "a new player at ") << screen.size.x << "x" << screen.size.y;
    }
};

/// The menu of a player on the first stage, or of one with every tab open. Set REDOUBT_SHOTS to a folder to look at
/// its screens.
class MenuScreens : public testing::TestWithParam<Screen> {
protected:
    void LookAt(std::string_view name) {
        // The wait lets opening animations end, so that the settled layout is measured and
        // photographed.
        game.Wait(0.8);
        EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty()) << name;
        if (const char* folder = std::getenv("REDOUBT_SHOTS")) {
            const auto [size, isVeteran] = GetParam();
            // A shot is named like new-stages-1920.png. Only the width is in the name, so two
            // sizes of equal width would overwrite each other's pictures.
            game.Shot(fmt::format("{}/{}-{}-{}.png", folder, isVeteran ? "veteran" : "new", name, size.x));
        }
    }

    void LookAndClose(std::string_view name) {
        LookAt(name);
        PopupManager::CloseAllPopup();
        game.Wait(0.5);
    }

    // Veteran and the lambda have different types, so one side is made a std::function to give the
    // conditional a common type.
    HubGame game{GetParam().isVeteran ? Veteran : std::function<void()>{[] { ReachStage(1); }},
                 {.size = GetParam().size}};
};

/// A veteran's tabs are looked at by the hub's own test; a new player sees fewer, and most of them locked.
using NewPlayerScreens = MenuScreens;

TEST_P(NewPlayerScreens, EveryTextOfTheOpenTabsFits) {
    LookAt("stages");
    game.Tap("btnShowMiniMap");
    LookAndClose("minimap");
    game.Tap("btnUpgrade");
    for (const char* tab : {"machine_gun_tower", "cannon_tower", "sniper_tower", "support_ability", "support_turret"}) {
        game.Tap(fmt::format("tab_{}", tab));
        LookAt(tab);
    }
    // The radar is on the support turrets' tab, which is why that tab comes last in the loop.
    game.Tap("radar_02");
    LookAt("support_turret_selected");
}

TEST_P(MenuScreens, EveryTextOfTheDialogsFits) {
    game.Tap("btnMission");
    LookAndClose("missions");
    PopupManager::OpenPopup<PopupDailyReward>();
    LookAndClose("daily_reward");
    PopupManager::OpenPopup<PopupHelp>();
    for (int page = 1; page <= 5; ++page) {
        LookAt(fmt::format("help_{}", page));
        // On the last page the button cannot be tapped, so a surplus round looks at that page
        // again and does not fail.
        if (game.CanTap("PopupHelp/btnNext")) game.Tap("PopupHelp/btnNext");
    }
    PopupManager::CloseAllPopup();
    game.Tap("btnGameTip");
    for (int tip = 1; tip <= ConfigManager::GetConfig<GameTipConfig>().GetMaxTip(); ++tip) {
        LookAt(fmt::format("tip_{}", tip));
        if (game.CanTap("PopupGameTip/btnNext")) game.Tap("PopupGameTip/btnNext");
    }
    PopupManager::CloseAllPopup();
    PopupManager::OpenPopup<PopupOutOfEnergy>();
    // The countdown reads "--:--" until its first tick after about a second; waiting makes sure
    // that real digits are measured.
    game.Wait(1);
    LookAndClose("out_of_energy");
    PopupManager::OpenPopup<PopupSelectMapRandomMode>();
    game.Wait(4);
    LookAt("roulette_spinning");
    // The light appears on the winning map when the belt stops, which marks the end of the spin.
    game.Until("PopupSelectMapRandomMode/animLight", 30);
    LookAt("roulette_stopped");
}

constexpr std::array sizes{Vec2i{1920, 1080}, Vec2i{2400, 1080}, Vec2i{1024, 768}};

// GoogleTest needs unique names made of letters and digits, such as Veteran1920, so sizes of equal
// width would clash here too.
std::string NameOf(const testing::TestParamInfo<Screen>& screen) {
    return fmt::format("{}{}", screen.param.isVeteran ? "Veteran" : "New", screen.param.size.x);
}

// The alias shares the fixture but is a suite of its own, so it can be given the new player's
// screens alone.
INSTANTIATE_TEST_SUITE_P(, NewPlayerScreens,
                         testing::Values(Screen{sizes[0], false}, Screen{sizes[1], false}, Screen{sizes[2], false}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(, MenuScreens,
                         testing::Values(Screen{sizes[0], false}, Screen{sizes[0], true}, Screen{sizes[1], false},
                                         Screen{sizes[1], true}, Screen{sizes[2], false}, Screen{sizes[2], true}),
                         NameOf);

}  // namespace
}  // namespace redoubt
