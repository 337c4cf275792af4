/*
 * Tests the driver itself and the text scripts that steer it: how targets are found, what a failed
 * step reports, how errors in handlers surface and what a restart keeps. The fixture builds two
 * cards with a like-named button each, so a bare name is ambiguous on purpose, and each click
 * records the name of its card. Run feeds a script to the fixture's own driver and returns what it
 * printed; the screen and the clicks carry over from one Run to the next.
 */
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_fixture.h"
#include "support/script.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two cards, each with a button named "buy".
class Driving : public UiFixture {
protected:
    Driving() {
        for (const auto& [name, left] : {std::pair{"gold", 0.f}, {"gems", 300.f}}) {
            Node& buy = AddBox(AddBox(canvas, name, {200, 200}, {left, 0}), "buy", {200, 100});
            buy.AddChild("label").Add<Text>(std::string("Buy <b>") + name);
            buy.Subscribe(buy.Add<Button>().onClick, [this, name] { clicks.push_back(name); });
        }
    }

    std::string Run(const std::string& text) {
        std::istringstream lines(text);
        std::ostringstream out;
        Script(driver, out).Run(lines);
        return out.str();
    }
};

TEST_F(Driving, FindsTargetsByNamePathOrdinalTextAndPoint) {
    EXPECT_THAT(
        Run("# all ways\n\ntap buy\ntap buy#2\ntap canvas/gold/buy\ntap-text Buy gems\ntap-at 10 1070\ntree gems"),
        HasSubstr("buy (300,980 200x100) [tap]\n   label (300,980 200x100) \"Buy gems\"\n"));
    // A bare name takes the first match and #2 the second. Text is matched without its bold tags.
    // Script points count from the top left, so y 1070 lies 10 pixels above the bottom of a 1080
    // screen, on the gold button.
    EXPECT_THAT(clicks, ElementsAre("gold", "gems", "gold", "gems", "gold"));
}

TEST_F(Driving, SaysWhichLineFailedAndWhy) {
    driver.Get("gold/buy").Require<Button>().SetInteractable(false);
    // A fully clear image still catches the pointer, so the tap on "Buy gems" fails and names the
    // veil as what is in the way.
    driver.Get("gems").AddChild("veil").Add<Image>(Color::Clear());
    for (auto [script, failure] :
         {std::pair{"wait 1\ntap gold/buy", "line 2 (tap gold/buy): cannot tap gold/buy: it is disabled"},
          {"tap-text Buy gems", "canvas/gems/veil"},
          {"tap buy#3", "not shown"},
          {"expect Sell", "no label shows"},
          {"until-scene hub 1", "in vain for the scene hub"},
          {"wait soon", "not a fitting number"},
          {"wait 1 2", "too many arguments"},
          {"key Meta", "no key"},
          {"dance", "no such command"}}) {
        // Each case runs in a new Script, so line numbers start again at 1. The failures must come
        // before any click, as the empty list below shows.
        EXPECT_THAT(FailureOf([&] { Run(script); }), HasSubstr(failure));
    }
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(Driving, TheMonkeyTripsOverAnErrorInAHandler) {
    canvas.Subscribe(driver.Get("gems/buy").Require<Button>().onClick, [] { Fail("out of gems"); });
    // Collecting hands the error back as a value and the test goes on; the monkey lets it end the
    // run as an exception.
    EXPECT_THAT(driver.CollectErrors([&] { driver.Tap("gems/buy"); }), ElementsAre("out of gems"));
    EXPECT_THAT(FailureOf([&] { driver.Monkey(50); }), HasSubstr("out of gems"));
}

TEST_F(Driving, ARestartRaisesTheQuitHooksAndKeepsTheFolderAndTheClock) {
    canvas.Subscribe(Application::OnQuit(), [] { Preferences::SetInt("visits", 3); });
    driver.Wait(2);
    driver.Restart(60);
    EXPECT_FALSE(driver.IsShown("buy"));
    EXPECT_EQ(Preferences::GetInt("visits"), 3);
    // The clock goes on from its start by the 2 seconds waited and the 60 given to the restart.
    // The stored 3 shows that the quit hook ran and that its preferences survived.
    EXPECT_NEAR(Time::UnixNow(), DriverOptions{}.now + 62, 0.01);
}

}  // namespace
}  // namespace redoubt
