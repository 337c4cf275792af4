/*
 * These tests press buttons in three kinds of tab group and check what follows: page presenters
 * get shown, a mark moves, or tweens stop. Groups come from the widget builders or, in the second
 * test, are put together by hand. BIND fills the lists of references in building order, so an
 * index into them matches an index into lItems.
 */
#include <gtest/gtest.h>

#include "widgets/kit_game.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {
namespace {

// Counts the plain SetData calls and keeps the last position passed to the other overload, so a
// test can tell which one reached the page.
struct Page : TabSelectPresenter {
    View Build() { return {}; }
    void SetData() override { ++shows; }
    void SetData(Vec2 posButton) override { marker = posButton; }

    int shows = 0;
    Vec2 marker;
};

struct StepCounter : TutorialPort {
    void EndStepTutorial(bool) override { ++ends; }
    int ends = 0;
};

TEST(TabGroups, ALockedTabExplainsItselfAndTheChosenOneStillEndsATutorialStep) {
    std::vector<Ref<Page>> pages;
    Ref<MultiTabPresenter> tabs;
    const auto button = [](BtnLockType lock) { return TabButton("menu_ok_btn", {}, lock).Name("btnTab"); };
    KitGame game(Tabs(Row(Gap::Small, Repeat(3, [&](int) { return TabPage(Make<Page>().BIND(pages)); }),
                          button(BtnLockType::none), button(BtnLockType::upgrade), button(BtnLockType::random)))
                     .BIND(tabs));
    const StepCounter& tutorial = Port<TutorialPort>::Connect<StepCounter>();

    // The # suffix counts from 1: this is the button locked with random, and indexTab stays at 0.
    game.Tap("btnTab#3");
    game.Expect("Clear stage");
    EXPECT_EQ(tabs->indexTab(), 0);

    game.Tap("btnTab#2");
    game.Tap("btnTab#2");
    EXPECT_EQ(pages[1]->shows, 1);
    // Two steps ended although the page was shown once: the second tap on the chosen tab ends a
    // step without showing the page again, and the tap on the locked tab ended none.
    EXPECT_EQ(tutorial.ends, 2);
    EXPECT_FALSE(pages[0]->GetNode().IsActive());
    EXPECT_EQ(game.FindAll("objSelect"), std::vector{tabs->lItems[1].objSelect.Get()});
}

TEST(TabGroups, TheMarkSlidesToTheChosenButtonAndItsPageLearnsWhereThatIs) {
    std::vector<Ref<Page>> pages;
    std::vector<Ref<Button>> buttons;
    Ref<Node> mark;
    const auto button = [&](int index) {
        return IconButton("gear").Pin(Anchor::Center, {-300, index * -200.f}).BIND(buttons);
    };
    KitGame game(View().Add(Repeat(2, [&](int) { return Make<Page>().BIND(pages); }),
                            View().Size(10).Pin(Anchor::Center).BIND(mark), Repeat(2, button)));

    auto& tabs = Scenes::Active().Add<MultiTabUpdatePresenter>();
    tabs.objSelect = mark;
    for (const int i : {0, 1})
        tabs.lItems.push_back({buttons[i], buttons[i]->GetNode(), buttons[i]->GetNode().Child(0), pages[i]});
    // This runs for 0.3 s and the wait is 0.5 s, so a scale of 2 proves that the choice did not
    // stop it.
    TweenScale(*mark, 2, 0.3f);
    game.Tap("buttons1");
    game.Wait(0.5);
    EXPECT_FLOAT_EQ(buttons[1]->GetNode().LocalScale().x, 1) << "pressing it left it shrunk";
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 2) << "the mark's own tweens run on";
    // Button 1 is pinned at y = 1 * -200, which is the position its page must receive.
    EXPECT_EQ(pages[1]->marker, (Vec2{-300, -200}));
    EXPECT_NEAR(RectOf(*mark).AnchoredPosition().y, -200, 0.01);
    EXPECT_FLOAT_EQ(tabs.lItems[0].img->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(tabs.lItems[1].img->LocalScale().x, 1.5f);
}

TEST(TabGroups, AChoiceAmongButtonsStopsTheTweensOfEveryOne) {
    std::vector<Ref<Button>> buttons;
    KitGame game(Choices(Row(Gap::Small, Repeat(3, [&](int) { return ChoiceButton("menu_ok_btn").BIND(buttons); }))));
    // At 10 s these tweens are far from done when the tap comes at 0.5 s, so one left running
    // would change the scale during the second wait.
    for (const Ref<Button>& button : buttons) TweenScale(button->GetNode(), 0.5f, 10);
    game.Wait(0.5);
    game.Tap("buttons2");
    const float unchosen = buttons[0]->GetNode().LocalScale().x;
    game.Wait(0.5);
    EXPECT_FLOAT_EQ(buttons[0]->GetNode().LocalScale().x, unchosen);
    EXPECT_FLOAT_EQ(buttons[2]->GetNode().LocalScale().x, 1);
    EXPECT_TRUE(game.Get("buttons2").Find("objSelect")->IsActive());
}

}  // namespace
}  // namespace redoubt
