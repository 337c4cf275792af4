/*
 * Checks how dialogs stack, close and answer, how the cover hides scene changes and full-screen
 * dialogs, and how long the loading overlay holds. PopupProbe records what happens to it,
 * PopupBroken stands for a dialog that fails to open, and MenuTutorial plays a running tutorial
 * that forbids closing. KitGame connects a plain tutorial port while its menu is built, so a test
 * must connect MenuTutorial after creating the game.
 */
#include <gmock/gmock.h>

#include "framework/assets/asset_manager.h"
#include "framework/localization/localization_controller.h"
#include "player/models/setting_model.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/kit_game.h"
#include "widgets/overlays/loading.h"

namespace redoubt {
namespace {

constexpr const char* message = "uitext_common_insufficient_gold";

struct MenuTutorial : TutorialPort {
    const Observable<bool>& isRuningTutorial() const override { return running; }
    bool IsCanClosePopup() const override { return false; }
    bool IsCanPressBtnFromYesNo() const override { return false; }

    Observable<bool> running{true};
};

// Keeps a record that tests read through a Ref: opened turns true once the opening animation has
// run, and closes counts the calls to OnClosePopup. Setting refusesClose makes its close button do
// nothing.
struct PopupProbe : BasePopup {
    View Build() override { return Dialog("uitext_menu_notice", Label(message)); }
    void AfterRunAnim() override { opened = true; }
    bool IsCanPressBtnClose() override { return !refusesClose; }
    void OnClosePopup(bool isRunAnim) override {
        ++closes;
        // The base class does the actual closing, so the call must be passed on after it is
        // counted.
        BasePopup::OnClosePopup(isRunAnim);
    }

    bool opened = false;
    bool refusesClose = false;
    int closes = 0;
};

struct PopupBroken : BasePopup {
    View Build() override { return Label("no_such_key"); }
};

TEST(Popups, EachEscapeClosesTheTopOneWhateverItsCloseButtonsSayAndThenReachesTheScreen) {
    KitGame game;
    int backs = 0;
    const Subscription back = PopupManager::instance->onClickBtnBack.Subscribe([&] { ++backs; });
    // The declarators are initialised from left to right, so lower opens first and lies beneath
    // upper.
    const Ref<PopupProbe> lower = PopupManager::OpenPopup<PopupProbe>(), upper = PopupManager::OpenPopup<PopupProbe>();
    EXPECT_EQ(lower, PopupManager::GetPopup<PopupProbe>());
    // The lookup goes by the exact class: two dialogs derived from BasePopup are open, yet asking
    // for BasePopup finds none.
    EXPECT_EQ(PopupManager::GetPopup<BasePopup>(), nullptr);
    game.Wait(0.1);
    EXPECT_FALSE(upper->opened);
    game.Wait(0.2);
    EXPECT_TRUE(upper->opened);

    lower->canCloseByBackKey = false;
    upper->refusesClose = true;
    // The #2 picks the second match, the close button of upper. It refuses the tap, while Escape
    // closes the same dialog.
    game.Tap("PopupProbe/btnClose#2");
    EXPECT_EQ(upper->closes, 0);
    game.PressKey("Escape");
    EXPECT_EQ(upper->closes, 1);
    // The dialog is already closing, so a second request must not count as another close.
    upper->ClosePopup();
    EXPECT_EQ(upper->closes, 1);
    // Now lower is on top with its back key turned off. Escape leaves it open, and the key does
    // not fall through to the screen either, so backs stays 0.
    game.PressKey("Escape");
    game.Wait(0.3);
    EXPECT_FALSE(upper);
    EXPECT_EQ(backs, 0);

    game.Tap("PopupProbe/btnClose");
    game.PressKey("Escape");
    EXPECT_EQ(backs, 1);
    // With no dialog left, a running tutorial still keeps the back key from the screen: backs
    // stays at 1.
    Port<TutorialPort>::Connect<MenuTutorial>();
    game.PressKey("Escape");
    EXPECT_EQ(backs, 1);
}

TEST(Popups, EachOpeningLoadsTheTemplateOfItsClassFromThePopupFolder) {
    KitGame game;
    const auto loads = [] {
        return std::ranges::count(AssetManager::instance->assetGroup.Handles(), "popup/PopupProbe", &AssetHandle::key);
    };
    const auto before = loads();
    PopupManager::OpenPopup<PopupProbe>();
    PopupManager::OpenPopup<PopupProbe>();
    // Two openings add two handles, so the second dialog does not share the handle of the first.
    EXPECT_EQ(loads(), before + 2);
    EXPECT_EQ(game.FindAll("PopupProbe").size(), 2u);

    // What the catalogue holds under the name is what opens.
    Templates::Register("popup/PopupBroken", Make<PopupProbe>());
    // The name now yields a PopupProbe, which is not the class asked for, so opening throws.
    EXPECT_ANY_THROW(PopupManager::OpenPopup<PopupBroken>());
}

TEST(Popups, AQuestionAnswersOnce) {
    KitGame game;
    std::string answers;
    PopupYesNoOk::ShowYesNo("uitext_common_must_clear_stage", [&] { answers += "yes"; },
                            {.messageLocalizeParams = {7}, .noCallback = [&] { answers += "no"; }}, {3});
    game.Expect("Clear stage 7");
    game.Tap("btnYes");
    // These taps go to points on the screen while the dialog is on its way out. Neither may add to
    // answers, which would then read "yesno" or "yesyes".
    game.TapAt(game.CenterOf("btnNo"));
    game.TapAt(game.CenterOf("btnYes"));
    game.UntilGone("PopupYesNoOk");
    EXPECT_EQ(answers, "yes");
}

TEST(Popups, ALiteralQuestionKeepsItsWordsInEveryLanguage) {
    KitGame game;
    PopupYesNoOk::ShowNoLocalizedYesNo("Wipe {0}?", {}, {.yesKey = "WIPE"});
    // The dialog is shown in the first language before the switch, so the test covers a change
    // under an open dialog. The braces must survive too, as literal words are not formatted.
    game.Step();
    LocalizationController::instance->LoadLocalizationData(SystemLanguage::French);
    GetPlayerModel<SettingModel>().language.Set(SystemLanguage::French);
    for (const char* text : {"NOTICE", "Wipe {0}?", "WIPE", "CANCEL"}) game.Expect(text);
}

TEST(Popups, ATutorialLeavesOnlyYesUnlessTheQuestionIgnoresIt) {
    KitGame game;
    Port<TutorialPort>::Connect<MenuTutorial>();
    PopupYesNoOk::ShowYesNo(message, {});
    game.Tap("btnNo");
    game.Tap("btnClose");
    game.PressKey("Escape");
    EXPECT_EQ(PopupManager::countListPopupOpen(), 1);

    // This second question brings the count to 2, and Escape takes it back to 1: the first
    // question still refuses to close.
    PopupYesNoOk::ShowYesNo(message, {}, {.isIgoreCheckTutorial = true});
    game.PressKey("Escape");
    EXPECT_EQ(PopupManager::countListPopupOpen(), 1);

    PopupYesNoOk::ShowOk(message);
    game.PressKey("Escape");
    EXPECT_EQ(PopupManager::countListPopupOpen(), 1) << "a notice goes on the back key, tutorial or not";
}

TEST(Transition, AFullScreenDialogComesAndGoesBehindTheCoverWhichAFailureLifts) {
    KitGame game;
    const auto opening = TransitionEffect::OpenPopupFullScreen<PopupProbe>();
    EXPECT_TRUE(TransitionEffect::IsBlockingInput());
    game.UntilGone("cover");
    // The result is read once the cover has gone; by then the dialog has finished its own opening.
    EXPECT_TRUE(opening.Result()->opened);
    game.Tap("btnClose");
    game.UntilGone("cover");
    EXPECT_FALSE(opening.Result());

    const auto failing = TransitionEffect::OpenPopupFullScreen<PopupBroken>();
    game.UntilGone("cover");
    // The failure is kept in the result and thrown when that is read, so the cover can lift first.
    EXPECT_ANY_THROW(failing.Result());
    EXPECT_EQ(PopupManager::countListPopupOpen(), 0);
}

TEST(Transition, TheBackKeyStillClosesTheTopDialogWhileTheCoverFades) {
    KitGame game;
    const Ref<PopupProbe> below = PopupManager::OpenPopup<PopupProbe>();
    game.Wait(0.3);
    const auto opening = TransitionEffect::OpenPopupFullScreen<PopupProbe>();
    ASSERT_TRUE(TransitionEffect::IsBlockingInput());
    // The new dialog is still on its way behind the cover, so the top one is below, and it takes
    // the key although other input is blocked.
    game.PressKey("Escape");
    EXPECT_EQ(below->closes, 1);
}

TEST(Transition, LoadsOnceAndAnOlderFadeDoesNotLiftTheCover) {
    KitGame game;
    int builds = 0, callbacks = 0;
    Scenes::Register("next", [&](Node&) { ++builds; });
    TransitionEffect::StartScene();
    game.Wait(0.2);
    // The second request comes 0.1 seconds after the first, while that one is still under way, and
    // must be dropped together with its callback.
    for (int taps = 0; taps < 2; ++taps) {
        TransitionEffect::LoadScene("next", [&] { ++callbacks; });
        game.Wait(0.1);
    }
    game.Wait(2);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(callbacks, 1);
    // The scene built here never calls StartScene, so the cover has to stay. If the fade begun
    // before the loading could still finish, it would uncover the screen.
    EXPECT_TRUE(TransitionEffect::IsBlockingInput());
}

TEST(Transition, EveryFadeToBlackStartsFromClear) {
    KitGame game;
    const auto coverAlpha = [&] { return game.Get("cover").Require<Image>().color.a; };
    TransitionEffect::StartScene();
    game.Wait(0.1);
    ASSERT_GT(coverAlpha(), 0.5f);
    TransitionEffect::ClosePopupFullScreen({});
    // The cover was more than half opaque a moment ago. The new fade must set it to 0 at once, and
    // not carry on from there.
    EXPECT_EQ(coverAlpha(), 0);
    game.Wait(0.1);
    EXPECT_GT(coverAlpha(), 0.3f);
}

TEST(LoadingOverlay, HoldsForTwoSecondsAndFadesBeforeItCallsBack) {
    KitGame game;
    bool gone = false;
    Loading::instance->EnableLoading();
    Loading::instance->DisableLoading([&] { gone = true; });
    game.Wait(1.9);
    EXPECT_TRUE(game.ShowsText("Please wait"));
    // Its icon is turned only on request.
    EXPECT_EQ(game.Get("icon").LocalRotation(), 0);
    // This makes 4.9 seconds in all: the words have gone, but the icon is still there and the
    // callback has not run. It comes by 5.1 seconds, together with the end of the overlay.
    game.Wait(3);
    EXPECT_FALSE(game.ShowsText("Please wait"));
    EXPECT_TRUE(game.IsShown("icon"));
    EXPECT_FALSE(gone);
    game.Wait(0.2);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(game.IsShown("loading"));
}

}  // namespace
}  // namespace redoubt
