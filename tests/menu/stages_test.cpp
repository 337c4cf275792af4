/*
 * Drives the menu's stage list and the panel beside it through a HubGame, and checks what a player
 * would see: locks, stars, the selection, the map preview and the mini map. Progress and config
 * live outside the game object, so a test either changes them in the function it hands to HubGame,
 * or changes progress afterwards and calls ReturnToMenu. It then taps nodes by name and reads the
 * shown nodes, or the state behind them such as BattleState::stage. Two tests near the end check
 * how a map is fitted into its picture and frame.
 */
#include <gtest/gtest.h>

#include "battle/modes/common/battle_state.h"
#include "config/tables/stage_config.h"
#include "map/pictures/render_tile_map.h"
#include "menu/hub_game.h"
#include "menu/stages/map_picture.h"
#include "player/controllers/tutorial_controller.h"

namespace redoubt {
namespace {

/// How many of the three marks "<prefix>0" to "<prefix>2" show.
int ShownOfThree(const Driver& game, const std::string& prefix) {
    // Each IsShown adds 0 or 1, so the sum tells how many marks show but not which ones.
    return game.IsShown(prefix + "0") + game.IsShown(prefix + "1") + game.IsShown(prefix + "2");
}

Rect ScreenRectOf(const Driver& game, const std::string& name) {
    return RectOf(game.Get(name)).ScreenRect();
}

TEST(Stages, ANewPlayerCanOnlyStartTheFirst) {
    HubGame game;
    EXPECT_TRUE(game.IsShown("stage1/effecLight"));
    EXPECT_FALSE(game.IsShown("stage1/objLock"));
    EXPECT_TRUE(game.IsShown("stage2/objLock"));
    EXPECT_TRUE(game.IsShown("stage2/stars"));
    EXPECT_EQ(ShownOfThree(game, "stage2/stars/stars"), 0);
    // The second stage is locked, so this tap must neither move the selection nor end a tutorial
    // step.
    game.Tap("stage2/btnEnterStage");
    EXPECT_TRUE(game.IsShown("stage1/selected"));
    EXPECT_EQ(game.tutorial->stepsEnded, 0);

    game.Tap("btnStart");
    game.UntilScene(SceneName::gameplay);
    EXPECT_EQ(*BattleState::stage, 1);
    EXPECT_EQ(game.tutorial->stepsEnded, 1);
    EXPECT_FALSE(TutorialController::IsCompleteTutorialBasicNormal());
}

TEST(Stages, AfterAClearTheNextIsSelectedAndStartingItEndsTheTutorial) {
    HubGame game;
    ReachStage(1);
    StageController::SetAmountStar(1, 2);
    StageController::AddStage();
    *StageController::isOpenClearNewStage = false;
    // The menu was already up when the progress changed, so the return comes last, to make the
    // list show it.
    game.ReturnToMenu();
    EXPECT_EQ(ShownOfThree(game, "stage1/stars/stars"), 2);
    EXPECT_FALSE(game.IsShown("stage1/effecLight"));
    EXPECT_TRUE(game.IsShown("stage2/selected"));

    game.Tap("btnStart");
    game.UntilScene(SceneName::gameplay);
    EXPECT_EQ(*BattleState::stage, 2);
    EXPECT_TRUE(TutorialController::IsCompleteTutorialBasicNormal());
}

TEST(Stages, NeitherTheNewestFlagNorALockCoversANumber) {
    // One screen is 16:9 and the other 4:3, because a flag that clears the number on one shape may
    // cover it on the other.
    for (const Vec2i size : {Vec2i{1920, 1080}, Vec2i{1024, 768}}) {
        HubGame game({}, {.size = size});
        const int last = ConfigManager::GetConfig<StageConfig>().GetMaxStage(GameModeType::normal);
        for (const int newest : {10, 27, last}) {
            SCOPED_TRACE(fmt::format("stage {} at {}", newest, size.x));
            ReachStage(newest);
            game.ReturnToMenu();
            const auto number = [&](int stage) { return ScreenRectOf(game, fmt::format("stage{}/textStage", stage)); };
            EXPECT_FALSE(ScreenRectOf(game, fmt::format("stage{}/effecLight", newest)).Overlaps(number(newest)));
            // The last stage has no successor and so no lock to measure.
            if (newest < last) {
                EXPECT_FALSE(
                    ScreenRectOf(game, fmt::format("stage{}/objLock", newest + 1)).Overlaps(number(newest + 1)));
            }
        }
    }
}

TEST(Stages, ThePanelFollowsTheSelectionAndTakesItsMapBackFromOtherTabs) {
    HubGame game([] {
        Veteran();
        auto& second = Edit(ConfigManager::GetConfig<StageConfig>().GetStage(GameModeType::normal, 2));
        // Two kinds of turret fill two items: the single machine gun shows one mark, the two
        // cannons show two, and the third item is left with none.
        second.turret_useds = {ObjectIndex::machine_gun_01, ObjectIndex::cannon_01, ObjectIndex::cannon_02};
    });
    const std::string rewardBefore = game.TextOf("txtCompleteReward3Star");
    game.Tap("stage2/btnEnterStage");
    EXPECT_EQ(game.TextOf("txtMission"), "Stage 2");
    EXPECT_NE(game.TextOf("txtCompleteReward3Star"), rewardBefore);
    EXPECT_EQ(ShownOfThree(game, "itemAvaiable0/imgLvs"), 1);
    EXPECT_EQ(ShownOfThree(game, "itemAvaiable1/imgLvs"), 2);
    EXPECT_EQ(ShownOfThree(game, "itemAvaiable2/imgLvs"), 0);

    // One preview serves both tabs. The random tab changes its mode, so coming back must restore
    // the mode as well as stage 2, which was selected before.
    const RenderTileMap& preview = *RenderTileMap::instance;
    game.Tap("btnRandomMode");
    EXPECT_EQ(preview.mapMode, GameModeType::random);
    game.Tap("btnStages");
    EXPECT_EQ(preview.mapMode, GameModeType::normal);
    EXPECT_EQ(preview.mapId, 2);
}

TEST(Stages, ALongCampaignScrollsToTheNewestStageAndBackForTheTutorial) {
    HubGame game([] {
        auto& rows = ConfigManager::GetConfig<StageConfig>().listConfigItems;
        // A copy, not a reference: adding rows below may move the existing ones and leave a
        // reference dangling.
        const StageConfigItem first = rows.front();
        for (int stage = ConfigManager::GetConfig<StageConfig>().GetMaxStage(GameModeType::normal) + 1; stage <= 60;
             ++stage)
            rows.emplace_back(first).stage = stage;
        ReachStage(6);
    });
    const RectTransform& window = RectOf(game.Get("stagePresenter"));
    EXPECT_TRUE(window.ContainsScreenPoint(game.CenterOf("stage6")));
    // A stage scrolled out of view may be hidden or merely lie outside the window. Both pass, and
    // the centre is asked for only if the stage shows.
    EXPECT_FALSE(game.IsShown("stage1") && window.ContainsScreenPoint(game.CenterOf("stage1")));
    EXPECT_FALSE(game.IsShown("stage60"));

    // The point arrives through a task, so frames must run until it is done before Result is read.
    // Tapping there must select stage 1, which also proves that the list has scrolled back from
    // stage 6.
    const Task<Vec2> point = PopupMissionList::instance->GetPosSelectStage();
    game.Until([&] { return point.IsDone(); }, "the stage's point");
    game.TapAt(point.Result());
    EXPECT_EQ(PopupMissionList::stageSelect->Get(), 1);
    EXPECT_TRUE(window.ContainsScreenPoint(point.Result()));
}

TEST(Stages, TheMiniMapShowsTheAirwaysOnlyWhileItIsOpen) {
    HubGame game;
    const Node& airways = *RenderTileMap::instance->parentLine;
    game.Tap("btnShowMiniMap");
    // The airways may appear some frames after the tap, hence the wait. On closing they must be
    // gone as soon as the tap returns.
    game.Until([&] { return airways.IsActive(); }, "the airways");
    EXPECT_FALSE(game.IsShown("legend")) << "the first stage has none to explain";
    game.Tap("btnClose");
    EXPECT_FALSE(airways.IsActive());
}

TEST(Stages, AMapKeepsItsShapeInItsSquarePicture) {
    // The height sets the scale. The tall map gets 600 / 20 = 30 per cell and is 10 * 30 = 300
    // wide; the wide one gets 600 / 10 = 60 and is 20 * 60 = 1200 wide. The square's side is the
    // longer of the two.
    const MapFit tall = FitMap({10, 20}, 600), wide = FitMap({20, 10}, 600);
    EXPECT_EQ(tall.blur, Vec2(300, 600));
    EXPECT_EQ(tall.side, 600);
    EXPECT_EQ(wide.blur, Vec2(1200, 600));
    EXPECT_EQ(wide.side, 1200);
}

TEST(Stages, TheFrameOfAPreviewTakesTheHeightOfItsLayout) {
    HubGame game;
    MapFrame& frame = AddItem<MapFrame>(game.Get("stagePresenter"));
    RectOf(frame.GetNode()).SetSize({0, 100});
    // The fitted picture is 400 by 200, but the layout allows a height of 100. The frame keeps
    // that height, and its width differs from the picture's by the same amount: 400 + (100 - 200)
    // = 300.
    frame.Show({}, FitMap({20, 10}, 200));
    EXPECT_EQ(RectOf(frame.GetNode()).Size(), Vec2(300, 100));

    const RectTransform& preview = RectOf(game.Get("imgBoder"));
    const Vec2 map = RectOf(game.Get("imgBoder/imgBlur")).Size();
    EXPECT_EQ(preview.Size(), map + Vec2(2 * MapFrame::rim, 2 * MapFrame::rim));
}

}  // namespace
}  // namespace redoubt
