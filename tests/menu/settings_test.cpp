/*
 * Drives the settings, the nickname dialog and the review prompt through their buttons, then reads
 * the stored settings to see what was kept. Rename types a name and taps a given button, and the
 * nickname tests compare the result with the gold balance, since a refused name must cost nothing.
 * Some of them slow down or stop the server to see how the dialog behaves without a prompt answer.
 */
#include <gmock/gmock.h>

#include "account_game.h"
#include "menu/account/popup_change_nick_name.h"
#include "menu/account/popup_review_game.h"

namespace redoubt {
namespace {

class Settings : public testing::Test {
protected:
    void Rename(std::string name, std::string_view button) {
        // A refused name leaves the dialog open, so the next Rename types into the same one
        // instead of opening a second.
        if (!game.IsShown("PopupChangeNickName")) PopupManager::OpenPopup<PopupChangeNickName>();
        game.Fill("PopupChangeNickName/txtName", std::move(name));
        game.Tap(button);
    }
    std::string Nickname() const { return game.Settings().nickName.Get(); }

    AccountGame game;
};

TEST_F(Settings, SurviveARelaunch) {
    Rename("Fox7", "btnFree");
    game.OpenSettings();
    EXPECT_FALSE(game.CanTap("btnCloudSave"));
    // The middle of the slider is half volume, hence the 0.5 expected after the relaunch, with a
    // small tolerance.
    game.TapAt(game.CenterOf("sliderMusic"));
    game.Tap("btnVfx");
    game.Tap("btnLanguage");
    game.Tap("btnKorean");
    game.UntilGone("PopupLanguage");
    EXPECT_EQ(game.TextOf("btnLanguage"), "한국어");

    game.Relaunch();
    EXPECT_NEAR(game.Settings().musicVolume.Get(), 0.5, 0.01);
    // Nothing above touches the sound volume, so moving the music slider must leave it at 1.
    EXPECT_EQ(game.Settings().soundVolume.Get(), 1);
    EXPECT_FALSE(game.Settings().isEnableVfxRx.Get());
    EXPECT_EQ(game.Settings().language.Get(), SystemLanguage::Korean);
    EXPECT_EQ(Nickname(), "Fox7");
}

TEST_F(Settings, NightNoticesGoOffWithTheOthersAndStayOff) {
    game.OpenSettings();
    game.Tap("btnPushNoti");
    game.Acknowledge("2027-01-04 you declined reminders from Redoubt");
    EXPECT_FALSE(game.CanTap("btnPushNotiNight"));
    EXPECT_EQ(game.Get("btnPushNotiNight").Require<CanvasGroup>().grayscale, 1);
    // Turning reminders back on frees the night button but leaves it at "Off": night notices need
    // an agreement of their own.
    game.Tap("btnPushNoti");
    game.Acknowledge("agreed to reminders");
    EXPECT_EQ(game.Get("btnPushNotiNight").Require<CanvasGroup>().grayscale, 0);
    EXPECT_EQ(game.TextOf("btnPushNotiNight"), "Off");
    game.Tap("btnPushNotiNight");
    game.Acknowledge("agreed to night-time");
    EXPECT_TRUE(game.Settings().noticeNight.Get());
}

TEST_F(Settings, TheReviewPromptAlwaysEndsWithItsCancelAction) {
    for (const auto& [button, expected] : {std::pair{"btnReview", "review cancel"}, {"btnLater", "cancel"}}) {
        std::string calls;
        PopupReviewGame& prompt = PopupManager::OpenPopup<PopupReviewGame>();
        // Both actions append to one string, so it records their order as well as their number:
        // "review cancel" for btnReview, "cancel" alone for btnLater. An action that ran twice, or
        // on a doomed node, would change the text.
        prompt.SetData([&] { calls += "review "; },
                       [&, &node = prompt.GetNode()] { calls += node.IsDoomed() ? "cancel late" : "cancel"; });
        game.Tap(button);
        game.UntilGone("PopupReviewGame");
        EXPECT_EQ(calls, expected) << "the cancel action comes before the dialog goes";
    }
}

TEST(Nickname, HoldsLettersOfAnyScriptAndDigitsOnly) {
    for (const char* name : {"Fox7", "여우7", "きつね", "Éclair", "Лиса"})
        EXPECT_FALSE(PopupChangeNickName::IsContainsSpecialChar(name)) << name;
    for (const char* name : {"a b", "a_b", "a-b", "<b>", "여우€", "a×b", "a¿", "fox🦊", "a˜"})
        EXPECT_TRUE(PopupChangeNickName::IsContainsSpecialChar(name)) << name;
}

TEST_F(Settings, ARefusedNicknameCostsNothingAndTheSecondChangeCostsGold) {
    game.LogIn();
    Rename("Fox", "btnFree");
    game.UntilGone("PopupChangeNickName");
    // The screen stays black while the new name is sent, and a while after.
    game.UntilGone("loading");
    // One gold short of the 200 that a second change costs.
    CurrencyController::SetCurrencyGold(199);
    Rename("Wolf", "btnChange");
    game.Expect("Not enough gold");

    CurrencyController::SetCurrencyGold(200);
    // "여우" has two characters but six bytes in UTF-8, so the lower limit of 3 must count
    // characters. With 2 and 13 characters, the two names of wrong length lie just outside the
    // limits.
    for (const auto& [name, complaint] : {std::pair{"Fox", "already your"},
                                          {"여우", "A nickname has 3 to 12"},
                                          {"Red Fox", "only letters"},
                                          {"ThirteenChars", "A nickname has 3 to 12"},
                                          {"admin", "\"admin\" is not allowed"}}) {
        Rename(name, "btnChange");
        game.Expect(complaint);
    }
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 200);

    game.Server().Stop();
    game.CollectErrors([&] {
        // Exactly 12 characters, the longest name allowed. With the server stopped the name is
        // still stored and the 200 gold still spent.
        Rename("TwelveLetter", "btnChange");
        game.UntilGone("PopupChangeNickName");
    });
    EXPECT_EQ(Nickname(), "TwelveLetter");
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 0);
}

TEST_F(Settings, TheNicknameThatTheServerChecksIsStoredWhateverIsTypedOrPressedMeanwhile) {
    game.LogIn();
    PopupManager::OpenPopup<PopupChangeNickName>();
    game.Fill("PopupChangeNickName/txtName", "Fox");
    // Emitting onClick runs the handlers directly, whereas a tap would have to reach the button on
    // the screen. The same goes for the close button below.
    game.Get("btnFree").Require<Button>().onClick.Emit();
    game.Get("PopupChangeNickName/txtName").Require<InputField>().SetText("admin");
    game.Get("PopupChangeNickName/btnClose").Require<Button>().onClick.Emit();
    EXPECT_EQ(PopupManager::countListPopupOpen(), 1);
    game.UntilGone("PopupChangeNickName");
    EXPECT_EQ(Nickname(), "Fox");
}

TEST_F(Settings, TheBackKeyWaitsForTheServersCheckOfANickname) {
    game.LogIn();
    CurrencyController::SetCurrencyGold(200);
    for (const auto& [name, button] : {std::pair{"Fox", "btnFree"}, {"Wolf", "btnChange"}}) {
        PopupManager::OpenPopup<PopupChangeNickName>();
        game.Fill("PopupChangeNickName/txtName", name);
        // The answer takes 2 seconds and the checks come after 1, so the request is still pending
        // when the effect of the back key is examined.
        game.Server().Inject({.action = "user/nick", .delayMs = 2000});
        game.OnASlowNetwork([&] {
            game.Tap(button);
            game.PressKey("Escape");
            game.Wait(1);
            ASSERT_TRUE(Http::HasPendingRequests()) << name;
            EXPECT_TRUE(game.IsShown("PopupChangeNickName")) << name;
        });
        game.UntilGone("PopupChangeNickName");
        EXPECT_EQ(Nickname(), name);
        game.UntilGone("loading");
    }
    // "Fox" was free and "Wolf" took the 200.
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 0);

    // Once the server has answered, the back key closes the dialog again.
    CurrencyController::SetCurrencyGold(200);
    PopupManager::OpenPopup<PopupChangeNickName>();
    game.Fill("PopupChangeNickName/txtName", "admin");
    game.Tap("btnChange");
    game.Expect("\"admin\" is not allowed");
    game.PressKey("Escape");
    game.UntilGone("PopupChangeNickName");
    EXPECT_EQ(Nickname(), "Wolf");
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 200);
}

}  // namespace
}  // namespace redoubt
