/*
 * Checks the game tip popup and the help dialog by paging through them as a player would. The tip
 * tests open the popup from the menu, compare its pages with the config rows and, in one case,
 * bend those rows first. The help tests open the dialog from a paused battle, or directly with
 * pages of their own, and follow the steps as time passes. Where log lines matter, a Complaints is
 * declared before the game and told to listen once the game is up, so lines logged during the
 * start do not count.
 */
#include <gmock/gmock.h>

#include "config/tables/game_tip_config.h"
#include "engine/core/log.h"
#include "menu/hub_game.h"
#include "menu/tips/popup_help.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

using testing::IsEmpty;

// Returns the shared rows themselves, so assigning through the reference changes the config that
// the popup reads.
std::vector<GameTipConfigItem>& TipRows() {
    return ConfigManager::GetConfig<GameTipConfig>().listConfigItems;
}

/// Gathers what is logged as a warning or worse, such as a missing picture. It must outlive the game.
struct Complaints {
    // The listener captures this object's address and is not removed here, which is why the object
    // has to be declared ahead of the game and thus destroyed after it.
    void Listen() {
        Log::Listen([this](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning) lines.emplace_back(line);
        });
    }

    std::vector<std::string> lines;
};

TEST(Tips, EveryRowHasAPageWhosePicturesExistAndWhoseTextsFit) {
    Complaints complaints;
    HubGame game({}, {.size = {1024, 768}});
    complaints.Listen();
    game.Tap("btnGameTip");
    // The first tip has nothing before it, so the missing button shows that the popup stands on
    // tip 1, where the loop starts.
    game.UntilGone("btnPrev");
    for (const GameTipConfigItem& tip : TipRows()) {
        // Tip 1 is already open, so the button is needed from the second on. This relies on the
        // rows being in the order of their tip_number.
        if (tip.tip_number > 1) game.Tap("btnNext");
        game.Wait(0.3);
        EXPECT_TRUE(game.IsShown(tip.resource)) << tip.resource;
        EXPECT_EQ(game.TextOf("txtNo"), fmt::format("{}/{}", tip.tip_number, TipRows().size()));
        EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
    }
    EXPECT_FALSE(game.IsShown("btnNext"));
    EXPECT_THAT(complaints.lines, IsEmpty());
}

TEST(Tips, ACategoryLeadsToItsFirstTipUnlessItHasNoneOrNoPage) {
    Complaints complaints;
    HubGame game;
    complaints.Listen();
    // The tip names the wave before the one in the setting, so 42 must read as "After wave 41".
    BattleGame::SetGeneral("random_mode_time_to_add_card_change_from_wave", "42");
    // Aircraft is left without a row, while the ability rows stay but name a page that cannot be
    // loaded. These are the two ways in which a category can lead nowhere.
    for (GameTipConfigItem& tip : TipRows()) {
        if (tip.type == CategoryGameTipType::aircraft) tip.type = CategoryGameTipType::general;
        if (tip.type == CategoryGameTipType::ability) tip.resource = "lost";
    }
    game.Tap("btnGameTip");
    game.Tap("btnRandom");
    game.Expect("After wave 41");
    const Node* page = game.Find("random_mode_tip_01");

    // Neither tap may turn the page. The empty category does so silently, and the one with the
    // lost page logs the single complaint expected below.
    game.Tap("btnAircraft");
    game.Tap("btnAbility");
    EXPECT_TRUE(game.IsShown("random_mode_tip_01"));
    EXPECT_THAT(complaints.lines, testing::ElementsAre("Load tip fail lost"));

    game.Tap("btnGeneral");
    EXPECT_FALSE(game.IsShown("random_mode_tip_01"));
    game.Tap("btnRandom");
    // The same node as before means that the page was kept and shown again, not built a second
    // time.
    EXPECT_EQ(game.Find("random_mode_tip_01"), page);
}

TEST(Tips, AnOpenSkillCardShowsItsLevelAndTintedStarsAndALockedOneNeither) {
    HubGame game;
    game.Tap("btnGameTip");
    while (!game.IsShown("skill_card_tip_01")) game.Tap("btnNext");
    const auto card = [](int number, const std::string& part) {
        return fmt::format("skill_card_tip_01/ItemSkillCardTipPresenter#{}/{}", number, part);
    };
    // Writes one letter for each star, w for white and b for opaque black. Another tint becomes a
    // question mark, so it fails the comparison instead of passing for one of the two.
    const auto tints = [&](const std::string& stars) {
        std::string shown;
        for (const Image* star : game.Get(stars).GetAllInChildren<Image>())
            shown += star->color == Color::White() ? 'w' : star->color == Color{0, 0, 0, 1} ? 'b' : '?';
        return shown;
    };
    // Two white stars and three black ones stand for level 2 of 5.
    EXPECT_EQ(tints(card(1, "layoutStar")), "wwbbb");
    EXPECT_EQ(game.TextOf(card(3, "txtLv")), "0/5");
    EXPECT_EQ(tints(card(3, "layoutStar")), "bbbbb");
    EXPECT_FALSE(game.IsShown(card(5, "objStars")));
    EXPECT_FALSE(game.IsShown(card(5, "objLevel")));
    EXPECT_TRUE(game.IsShown(card(5, "objLock")));
    EXPECT_EQ(tints("DesSkillCardTipPresenter/stars"), "wwbbb");
}

TEST(Help, OpensFromThePauseDialogAndEveryStepCanBeRead) {
    Complaints complaints;
    BattleGame game;
    complaints.Listen();
    game.PressKey("Escape");
    game.Tap("btnHelp");
    game.Until("PopupHelp/txtDes");
    for (const HelpPage& page : HelpPages()) {
        for (const StepHelpObject& step : page.items) {
            // Compares the key of the text and not its words, so the check does not depend on the
            // language.
            const auto isShown = [&] {
                return game.Get("PopupHelp/txtDes").Require<LocalizedText>().Key() == step.keyLocalize;
            };
            // Nothing is tapped here, because the steps follow one another on their own. The limit
            // of 2.2 leaves a little more than the time one step takes.
            game.Until(isShown, step.keyLocalize, 2.2);
            game.Step();
            EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
        }
        if (game.IsShown("btnNext")) game.Tap("btnNext");
    }
    EXPECT_FALSE(game.IsShown("btnNext"));
    EXPECT_THAT(complaints.lines, IsEmpty());
}

TEST(Help, TheWholeTappingHandOfEveryStepStaysOnThePicture) {
    BattleGame game;
    game.PressKey("Escape");
    game.Tap("btnHelp");
    game.Wait(1);
    // The finger is made of several images, so the hand is found by its sprite. Throwing when
    // there is none keeps a missing hand from counting as a rectangle that fits.
    const auto hand = [&] {
        for (Node* part : game.Get("PopupHelp/fingerRight").Children()) {
            if (part->Require<Image>().GetSprite()->key == "ui/picture/hand") return RectOf(*part).ScreenRect();
        }
        throw std::logic_error("the finger has no hand");
    };
    for (const HelpPage& page : HelpPages()) {
        for (const StepHelpObject& step : page.items) {
            game.Until([&] { return game.Get("PopupHelp/txtDes").Require<LocalizedText>().Key() == step.keyLocalize; },
                       step.keyLocalize, 2.2);
            // Half a unit of slack on each side absorbs rounding in the layout.
            const Rect picture = RectOf(game.Get("PopupHelp/parentFinger")).ScreenRect().Expanded(0.5f);
            // Once round its tap.
            for (int moment = 0; moment < 10; ++moment) {
                const Rect shown = hand();
                // The overlap equals the hand's rectangle only if the whole hand lies within the
                // picture.
                EXPECT_EQ(picture.Intersection(shown), shown)
                    << step.keyLocalize << ": the hand reaches " << shown.min.y << " below " << picture.min.y;
                game.Wait(0.1);
            }
        }
        if (game.IsShown("btnNext")) game.Tap("btnNext");
    }
}

TEST(Help, APageGoesRoundItsStepsAndBeginsAgainWhenItIsTurnedTo) {
    HubGame game;
    // The two points differ by 1 along x, which must move the finger by 128 to the right and not
    // up or down. The second page, added below, is empty and so has no finger.
    const HelpPage steps{{},
                         {{"menu_help_build_1", {1, 1}, {View().Name("first")}},
                          {"menu_help_build_2", {2, 1}, {View().Name("second")}}}};
    PopupManager::OpenPopup<PopupHelp>(std::vector{steps, HelpPage{}});
    game.Step();
    EXPECT_EQ(game.Get("PopupHelp/parentItem").ChildCount(), 0) << "while the dialog grows";
    game.Until("first", 1);
    EXPECT_FLOAT_EQ(game.Get("PopupHelp").Require<PopupHelp>().content->LocalScale().x, 1);
    game.Wait(1);
    const Vec2 fingerAtFirst = game.Get("finger").Position();
    // Part of the first step's time went by in the wait above, so a shorter limit than the 2.2 of
    // a full step is enough.
    game.Until("second", 1.2);
    EXPECT_FALSE(game.IsShown("first"));
    EXPECT_EQ(game.Get("finger").Position() - fingerAtFirst, Vec2(128, 0));
    game.Until("first", 2.2);
    game.Until("second", 2.2);

    // The button is fetched while it still shows. The tap turns to the last page, and Emit then
    // delivers a further press directly to the handler, which must not turn past the end.
    Button& next = game.Get("btnNext").Require<Button>();
    game.Tap("btnNext");
    next.onClick.Emit();
    // Longer than a step lasts, so a step still running from the page before would show its
    // finger.
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("finger"));
    game.Tap("btnPrev");
    EXPECT_TRUE(game.IsShown("first") && game.IsShown("finger"));
}

}  // namespace
}  // namespace redoubt
