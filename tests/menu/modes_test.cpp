/*
 * Tests the infinite and random tabs of the menu, the energy that random mode uses, and the
 * roulette that draws a random map. Most tests change config or the player's data, let the game
 * run a moment, and compare the widgets or the scene reached with the values they set. Time is
 * moved with TimeMenuController::AddTime, which counts in minutes, while the recharge time in the
 * config is in seconds. The roulette's arithmetic is checked alone on RouletteBelt and
 * FitSnapshot, and then in whole spins whose draw depends on the seed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "battle/modes/common/battle_state.h"
#include "config/tables/general_config.h"
#include "config/tables/mission_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/weekly_configs.h"
#include "engine/core/numbers.h"
#include "engine/platform/screen.h"
#include "map/pictures/render_tile_map.h"
#include "menu/hub/menu_views.h"
#include "menu/hub_game.h"
#include "menu/modes/energy.h"
#include "menu/modes/map_presenter.h"
#include "menu/modes/popup_select_map_random_mode.h"
#include "player/controllers/time_menu_controller.h"
#include "widgets/rewards/popup_recevied_reward.h"

namespace redoubt {
namespace {

constexpr int minutesPerWeek = 7 * 24 * 60;

/// Two weeks in turn: this one offers the maps 1 to 7, and the other the same backwards.
void VeteranWithTwoWeeks() {
    Veteran();
    auto& weeks = ConfigManager::GetConfig<InfiniteModeStageWeeklyConfig>();
    // The list is cut to two rows so that moving the clock by one week always changes the offer,
    // and by two brings it back.
    weeks.listConfigItems.resize(2);
    for (int week = 1; auto& row : weeks.listConfigItems) {
        row.week = week++;
        row.maps = {1, 2, 3, 4, 5, 6, 7};
        // Whichever row is the current week keeps the order 1 to 7, so the tests do not depend on
        // the date. In the other row the second place holds map 6 and the first holds 7.
        if (row.week != weeks.GetNumberWeek()) std::ranges::reverse(row.maps);
    }
}

int PreviewedMap() {
    // This is the map that was last handed to the shared renderer, so it tells what the tab
    // previews and not what is selected.
    return RenderTileMap::instance->mapId;
}

TEST(InfiniteTab, NextWeekIsOnlyLookedAtAndForgottenWithTheMenu) {
    HubGame game(VeteranWithTwoWeeks);
    game.Tap("btnInfiniteMode");
    game.Tap("btnMap2");
    EXPECT_EQ(PreviewedMap(), 2);
    game.Tap("btnNextWeek");
    // The selected place is kept while the week changes: the second map of the reversed week is 6.
    EXPECT_EQ(PreviewedMap(), 6);
    EXPECT_FALSE(game.IsShown("btnStart"));
    EXPECT_TRUE(game.IsShown("objNotiNextWeek"));
    game.Tap("btnPrevWeek");
    EXPECT_TRUE(game.CanTap("btnStart"));

    // The menu is left while next week is on view. Coming back must show this week again, yet with
    // the second map still selected.
    game.Tap("btnNextWeek");
    game.ReturnToMenu();
    game.Tap("btnInfiniteMode");
    EXPECT_EQ(PreviewedMap(), 2);
    EXPECT_TRUE(game.IsShown("btnMap2/objSelect"));
    game.Tap("btnStart");
    game.UntilScene(SceneName::infinite);
    EXPECT_EQ(*BattleState::stage, 2);
}

TEST(InfiniteTab, FollowsTheDevelopersClockAndNamesAReusedStage) {
    HubGame game([] {
        VeteranWithTwoWeeks();
        const StageConfig& stages = ConfigManager::GetConfig<StageConfig>();
        // A stage_reused of 0 means that no normal stage is named, so the first map of this week
        // must hide the note, and map 7, first in the other week, must show it.
        Edit(stages.GetStage(GameModeType::infinite, 1)).stage_reused = 0;
        Edit(stages.GetStage(GameModeType::infinite, 7)).stage_reused = 42;
    });
    game.Tap("btnInfiniteMode");
    game.Step();
    EXPECT_FALSE(game.IsShown("objRelateNormal"));
    TimeMenuController::AddTime(minutesPerWeek);
    // No frame is stepped after the clock moves, so the tab has to react to the change of time at
    // once.
    EXPECT_EQ(PreviewedMap(), 7);
    game.Expect("stage 42");

    game.Tap("btnVfx");
    EXPECT_EQ(game.TextOf("txtVfx"), "Off");
}

TEST(RandomTab, StartsTheWeeksMapAfterAskingForItsTutorial) {
    HubGame game(Veteran);
    game.Tap("btnRandomMode");
    game.Step();
    // The week turns after the tab has been opened, so starting must use the map of the new week
    // and not the one that was current when the tab appeared.
    TimeMenuController::AddTime(minutesPerWeek);
    game.Tap("btnStart");
    game.UntilScene(SceneName::random);
    EXPECT_EQ(*BattleState::stage,
              ConfigManager::GetConfig<RandomModeStageWeeklyConfig>().GetCurrentWeekCfg()->maps[0]);
    EXPECT_EQ(game.tutorial->randomStarts, 1);
}

TEST(RandomTab, AReachedWaveGivesItsFreeRewardOnce) {
    HubGame game(Veteran);
    auto& missions = ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems;
    missions[0].free_reward_item = "gold";
    missions[0].free_reward_item_count = 70;
    // The rewards were edited after the first menu was built, so the menu is opened again for the
    // tab to show them.
    game.ReturnToMenu();
    game.Tap("btnRandomMode");
    // The wave has not been reached yet, so this tap must leave the gold at its starting 50'000.
    game.Tap("items0/btnFree");
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 50'000);

    StageController::SetWaveRandomMode(missions[0].mission_count);
    bool isShownBeforeGranted = false;
    // Each change of gold looks for the reward dialog. With |= an early sighting is kept, so the
    // check below holds only if the gold was granted before the dialog opened.
    const Subscription grants = CurrencyController::GetCurrencyGoldRx().Subscribe(
        [&](std::int64_t) { isShownBeforeGranted |= PopupManager::GetPopup<PopupReceviedReward>() != nullptr; });
    game.Tap("items0/btnFree");
    game.Until("PopupReceviedReward");
    EXPECT_FALSE(isShownBeforeGranted);
    PopupManager::CloseAllPopup();
    game.Tap("items0/btnFree");
    // Neither a second claim nor the paid reward beside it may add anything: the gold stays at
    // 50'000 + 70.
    game.TapAt(game.CenterOf("items0/btnPaid"));
    EXPECT_EQ(CurrencyController::GetCurrencyGold(), 50'070);
    EXPECT_FALSE(game.IsShown("PopupReceviedReward"));
}

TEST(RandomTab, AClaimedRewardKeepsItsAmountInView) {
    for (const Vec2i size : {Vec2i{1920, 1080}, Vec2i{1024, 768}}) {
        HubGame game(Veteran, {.size = size});
        const auto& missions = ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems;
        StageController::SetWaveRandomMode(missions[0].mission_count);
        game.Tap("btnRandomMode");
        game.Tap("items0/btnFree");
        PopupManager::CloseAllPopup();
        // The amount is the text inside the button. The check mark that appears after the claim
        // must not cover it, on a wide screen or on a narrower one.
        const Rect amount = RectOf(game.Get("items0/btnFree").GetInChildren<Text>()->GetNode()).ScreenRect();
        EXPECT_FALSE(RectOf(game.Get("items0/imgCheck")).ScreenRect().Overlaps(amount)) << size.x;
    }
}

TEST(RandomTab, TheNextWaveToReachIsEnlargedAndInView) {
    HubGame game(Veteran);
    game.Tap("btnRandomMode");
    const auto& missions = ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems;
    for (std::size_t next = 0; next < missions.size(); ++next) {
        // Reaching the wave of one mission makes the following one the next goal: with the count
        // of missions[1], items2 is enlarged. In the first round no wave is set, so items0 is the
        // goal.
        if (next > 0) StageController::SetWaveRandomMode(missions[next - 1].mission_count);
        game.Wait(0.2);
        const std::string item = "items" + std::to_string(next);
        EXPECT_FLOAT_EQ(game.Get(item + "/itemFree").LocalScale().x, 1.2f) << item;
        // An item that is scrolled out of view cannot be tapped, so this also checks that the list
        // has followed the goal.
        EXPECT_TRUE(game.CanTap(item + "/btnFree")) << item;
    }
    // The enlargement has to move on, leaving earlier items at their normal size.
    EXPECT_EQ(game.Get("items0/itemFree").LocalScale().x, 1);
}

MapRandomPresenter& RandomPreview(HubGame& game) {
    // The presenter is found by climbing from a button that lies inside it.
    return *game.Get("btnShowMiniMap").GetInParents<MapRandomPresenter>();
}

/// The frame takes the height that the tab has, up to its design height and then in the middle; the map loses what
/// the frame lacks of that height.
void ExpectFitted(HubGame& game, const char* screen) {
    MapRandomPresenter& preview = RandomPreview(game);
    const RectTransform& frame = RectOf(preview.GetNode().GetInChildren<MapPicture>()->GetNode());
    const RectTransform& room = *frame.ParentRect();
    // The parent of the frame is the room that the tab leaves for it. A room lower than the design
    // height sets the frame's height; a higher one leaves the frame at its design height, centred
    // in the space.
    const float height = std::min(room.Height(), preview.heightFirstBorder);
    EXPECT_NEAR(frame.Height(), height, 0.01f) << screen;
    EXPECT_NEAR(frame.Width(), room.Width(), 0.01f) << screen;
    EXPECT_NEAR(frame.WorldRect().Center().y, room.WorldRect().Center().y, 0.01f) << screen;
    EXPECT_NEAR(preview.GetHeightFirstImgMap(), height - 2 * MapFrame::rim, 0.01f) << screen;
    const Vec2 map = RectOf(game.Get("imgBoder/imgBlur")).Size();
    // The picture keeps its own proportions, so it may be smaller than the inside of the frame but
    // never larger; a rim is taken off at both sides.
    EXPECT_LE(map.y, height - 2 * MapFrame::rim + 0.01f) << screen;
    EXPECT_LE(map.x, frame.Width() - 2 * MapFrame::rim + 0.01f) << screen;
}

TEST(RandomTab, ThePreviewFitsShortAndTallScreensAndRefitsWhenResized) {
    for (const auto [size, isTall] : {std::pair{Vec2i{1280, 720}, false}, {{2400, 1080}, false}, {{1024, 768}, true}}) {
        HubGame game(Veteran, {.size = size});
        game.Tap("btnRandomMode");
        game.Step();
        const std::string screen = fmt::format("{}x{}", size.x, size.y);
        ExpectFitted(game, screen.c_str());
        // Only the 4:3 screen leaves enough room for the full design height; on the two wider ones
        // the frame has to shrink. The comparison makes sure that both branches of the minimum are
        // met.
        EXPECT_EQ(RectOf(RandomPreview(game).GetNode().GetInChildren<MapPicture>()->GetNode()).Height() ==
                      RandomPreview(game).heightFirstBorder,
                  isTall)
            << screen;
    }

    // One game is resized from wide to upright and back to wide, so the frame must both grow and
    // shrink without being built again.
    HubGame game(Veteran, {.size = {1280, 720}});
    game.Tap("btnRandomMode");
    for (const Vec2i size : {Vec2i{1024, 1366}, Vec2i{2400, 1080}}) {
        Screen::Resize(size);
        game.Wait(1);
        ExpectFitted(game, fmt::format("resized to {}x{}", size.x, size.y).c_str());
    }
    game.Tap("btnShowMiniMap");
    game.Until("PopupMiniMap");
}

TEST(Energy, TheSlotBeingRechargedFillsAndTheCountdownStopsAtZeroAndShowsUnlessTheEnergyIsExactlyFull) {
    HubGame game(Veteran);
    game.Tap("btnRandomMode");
    // The energy display is refreshed about once a second, so a wait of 1.1 takes in one tick.
    game.Wait(1.1);
    EXPECT_FALSE(game.IsShown("txtCooldownEnergy"));
    const int recharge = ConfigManager::GetConfig<GeneralConfig>().random_mode_time_to_recharge_energy();
    const auto fill = [&](const char* slot) { return game.Get(slot).Require<Image>().fillAmount; };
    CurrencyController::GetCurrencyEnery().Set(3);
    // The recharge time is in seconds and AddTime takes minutes, so dividing by 120 gives half a
    // recharge: 1200 seconds make 20 minutes, and 1200 / 120 is 10.
    TimeMenuController::AddTime(recharge / 120);
    game.Wait(1.1);
    // Slots are counted from 0. With 3 points, lEnergy0 to lEnergy2 are full, lEnergy3 is the one
    // being recharged and lEnergy4 waits.
    EXPECT_EQ(fill("lEnergy2"), 1);
    EXPECT_NEAR(fill("lEnergy3"), 0.5, 0.05);
    EXPECT_EQ(fill("lEnergy4"), 0);

    // Ten minutes after the last point, the clock goes back forty: fifty minutes are left.
    TimeMenuController::AddTime(-recharge / 30);
    game.Wait(1.1);
    // With a recharge of 20 minutes, the clock stands 10 - 40 = -30 minutes after the last point,
    // so 20 + 30 = 50 are left. The second or so that has passed since turns this into 49 and some
    // seconds.
    EXPECT_EQ(game.TextOf("txtCooldownEnergy").substr(0, 3), "49:");
    EXPECT_LE(fill("lEnergy3"), 0);

    // The same number now counts as minutes, which is sixty recharge times. The countdown is long
    // overdue and must rest at zero, not turn negative.
    TimeMenuController::AddTime(recharge);
    CurrencyController::GetCurrencyEnery().Set(-1);
    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("txtCooldownEnergy"), "00:00");
    const int full = ConfigManager::GetConfig<GeneralConfig>().random_mode_max_energy_storage();
    // Showing and hiding follow the energy at once, so no wait is needed here or after the next
    // change.
    CurrencyController::GetCurrencyEnery().Set(full + 1);
    EXPECT_TRUE(game.IsShown("txtCooldownEnergy")) << "above the top too";
    CurrencyController::GetCurrencyEnery().Set(full);
    EXPECT_FALSE(game.IsShown("txtCooldownEnergy"));
    EXPECT_EQ(CountdownText(59), "00:59");
    EXPECT_EQ(CountdownText(605), "10:05");
}

TEST(Energy, ItsDialogCountsDownFromItsFirstTickAndLeadsToTheShop) {
    HubGame game;
    PopupManager::OpenPopup<PopupOutOfEnergy>();
    // Half a second is before the first tick, so the placeholder still stands; the next wait
    // brings the total to 1.1 seconds, just past it.
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("txtTimeCooldown"), "--:--");
    game.Wait(0.6);
    EXPECT_NE(game.TextOf("txtTimeCooldown"), "--:--");
    game.Tap("PopupOutOfEnergy/btnShop");
    game.UntilGone("PopupOutOfEnergy");
    EXPECT_TRUE(game.IsShown("btnShop/objSelect"));
}

TEST(Roulette, TheBeltReachesHalfItsMapsRightOfTheCentreAndOneMoreLeftAndCarriesAnOvershootRound) {
    const RouletteBelt five(5, 100), six(6, 100);
    // Positions fall from right to left. Five maps give 5 / 2 = 2 steps to the right, so the first
    // point is 200 and the limit on the left is -(2 + 1) * 100 = -300.
    EXPECT_EQ(five.PointOf(0), 200);
    EXPECT_EQ(five.last, -300);
    EXPECT_EQ(six.PointOf(0), 300);
    EXPECT_EQ(six.last, -400);
    EXPECT_EQ(six.Movement(-290, 30), -320);
    // The move leads to -420, which is 20 past the limit of -400. The map re-enters on the right
    // at 300 less those 20, so no distance is lost and the spacing stays even.
    EXPECT_EQ(six.Movement(-390, 30), 280);
    EXPECT_EQ(five.Movement(-290, 30), 180);
    // Maps move only to the left, so one at -100 goes 200 to the limit at -300, comes back in at
    // 200 and needs 200 more to the centre.
    EXPECT_EQ(five.DistWillGoCenter(-100), 400);
}

TEST(Roulette, AWideSnapshotIsFittedNarrowerThanItsHeightAllows) {
    struct Case {
        Vec2 map;
        float width, side;
        Vec2 blur;
    };
    // By proportion, a map of 20 by 11 would be about 465 wide at height 256, but it gets 371.2,
    // which is 1.45 times the height. A map of 10 by 21 gets 128, half the height, just like one
    // of 10 by 20. In each case the blur is 3 larger than the fit in both directions.
    for (const auto& [map, width, side, blur] : {Case{{10, 21}, 128, 259, {131, 259}},
                                                 {{10, 20}, 128, 259, {131, 259}},
                                                 {{20, 11}, 371.2f, 371.2f, {374.2f, 259}},
                                                 {{10, 10}, 256, 256, {259, 259}}}) {
        const MapFit fit = ItemMapRandomModePresenter::FitSnapshot(map, 256);
        EXPECT_FLOAT_EQ(fit.width, width) << map.x << "x" << map.y;
        EXPECT_FLOAT_EQ(fit.side, side) << map.x << "x" << map.y;
        EXPECT_FLOAT_EQ(fit.blur.x, blur.x) << map.x << "x" << map.y;
        EXPECT_FLOAT_EQ(fit.blur.y, blur.y) << map.x << "x" << map.y;
        EXPECT_EQ(fit.height, 256);
    }
}

TEST(Roulette, StopsWithTheDrawnMapInTheCentreAndStartsIt) {
    struct Case {
        int maps;
        bool inTutorial;
        std::uint64_t seed;
    };
    for (const auto [maps, inTutorial, seed] : {Case{4, false, 1}, {4, true, 2}, {3, false, 3}}) {
        HubGame game(
            [maps] {
                // Random stages above the wanted number lose their map data, so the belt is built
                // with exactly that many maps.
                for (auto& row : ConfigManager::GetConfig<StageConfig>().listConfigItems) {
                    if (row.gameMode == GameModeType::random && row.stage > maps)
                        row.output_csv_data = OutputCsvData::none;
                }
            },
            {.seed = seed});
        game.tutorial->inProgress = inTutorial;
        PopupManager::OpenPopup<PopupSelectMapRandomMode>();
        game.Until("PopupSelectMapRandomMode/animLight", 30);
        const Node& winner = *game.Get("PopupSelectMapRandomMode/animLight").Parent();
        // The name is copied because the node goes away with the menu when the battle's scene
        // loads.
        const std::string name = winner.name;
        EXPECT_LT(std::abs(winner.LocalPosition().x), 5) << maps;
        // The digits follow the three letters of "map". If map 1 of 4 is drawn, the third map
        // after it is (1 + 2) % 4 + 1 = 4; with 3 maps the count comes round to the drawn one,
        // which is in slot 0.
        const int drawn = std::stoi(name.substr(3)), third = (drawn + 2) % maps + 1;
        const auto slotOf = [&](int map) {
            // Neighbours on the belt are 520 apart, and rounding absorbs the few units by which
            // the winner may miss the centre.
            return RoundToInt(game.Get("map" + std::to_string(map)).LocalPosition().x / 520);
        };
        EXPECT_EQ(slotOf(third), third == drawn ? 0 : maps / 2) << maps << " maps, " << drawn << " drawn";
        // The belt is 2k + 1 steps round, so an even number of maps leaves one empty step after the last map.
        const int gapAfterLast = 2 * (maps / 2) + 1 - maps;
        // Later maps stand further left. With 4 maps the gap is 2 * 2 + 1 - 4 = 1, so after map 4
        // is drawn, map 1 stands at -2; with 3 maps the gap is 0 and it stands at -1.
        EXPECT_EQ(slotOf(drawn % maps + 1), drawn == maps ? -1 - gapAfterLast : -1)
            << maps << " maps, " << drawn << " drawn";
        EXPECT_EQ(RenderTileMap::instance->mapMode, GameModeType::normal);
        game.UntilScene(SceneName::random);
        // The tutorial must always end on map 1; otherwise this repeats the comparison that
        // follows, that the map shown as winner is the one that starts.
        EXPECT_EQ(name, "map" + std::to_string(inTutorial ? 1 : *BattleState::stage));
        EXPECT_EQ(name, "map" + std::to_string(*BattleState::stage));
    }
}

/// The shipped maps, and copies of the last up to that many.
auto RandomMaps(int count) {
    return [count] {
        auto& stages = ConfigManager::GetConfig<StageConfig>().listConfigItems;
        auto& maps = ConfigManager::GetMapLayoutConfig(GameModeType::random).lItems;
        // The row is copied out of the list, since the push_back calls below may move the list's
        // memory. It must exist: the layouts are numbered from 1 without gaps, so the last one's
        // stage equals their count.
        const auto last = *std::ranges::find_if(stages, [&](const StageConfigItem& row) {
            return row.gameMode == GameModeType::random && row.stage == std::ssize(maps);
        });
        for (int map = static_cast<int>(maps.size()) + 1; map <= count; ++map) {
            // A stage row and a layout are added together, so that each new stage number still has
            // its layout. When the shipped maps already suffice, nothing is added.
            stages.push_back(last);
            stages.back().stage = map;
            maps.push_back(maps.back());
        }
    };
}

TEST(Roulette, StopsOnEveryDrawAtALowSteadyFrameRate) {
    // At 12 frames a second, a step near the centre is longer than the window it must land in; on a belt of eight
    // maps one draw would then pass over the centre on every round.
    constexpr double frame = 1.0 / 12;
    std::set<std::string> drawn;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        HubGame game(RandomMaps(8), {.seed = seed});
        PopupManager::OpenPopup<PopupSelectMapRandomMode>();
        // The frames are stepped by hand to keep their length fixed. Thirty seconds at 12 frames a
        // second allow 360 of them before the spin counts as endless.
        for (int frames = 0; frames < 30 / frame && !game.IsShown("PopupSelectMapRandomMode/animLight"); ++frames)
            game.Step(1, frame);
        ASSERT_TRUE(game.IsShown("PopupSelectMapRandomMode/animLight")) << "seed " << seed;
        const Node& winner = *game.Get("PopupSelectMapRandomMode/animLight").Parent();
        EXPECT_LT(std::abs(winner.LocalPosition().x), 5) << winner.name;
        drawn.insert(winner.name);
    }
    // Twelve seeds do not have to draw each map, but this one must be among them, or the test
    // would pass without having tried it.
    EXPECT_THAT(drawn, testing::Contains("map5"));
}

TEST(Roulette, AFrameKeepsItsHeightAndWidensByWhatItHasAboveTheMap) {
    HubGame game;
    PopupManager::OpenPopup<PopupSelectMapRandomMode>();
    game.Step();
    const RectTransform& frame = RectOf(game.Get("map1/imgBoder"));
    // The first random map is expected to be 20 by 11; another shape in the map's data would
    // change the fitted width.
    const MapFit fit = ItemMapRandomModePresenter::FitSnapshot({20, 11});
    EXPECT_FLOAT_EQ(frame.Size().x, fit.width + 2 * MapFrame::rim);
    EXPECT_FLOAT_EQ(frame.Size().y, ItemMapRandomModePresenter::heightFirstImgMap + 2 * MapFrame::rim);
}

}  // namespace
}  // namespace redoubt
