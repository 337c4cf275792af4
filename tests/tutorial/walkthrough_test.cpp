#include <set>

#include "battle/field/map_controller.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/modes/game_play_manager.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/overlay/arrows.h"
#include "battle/overlay/info_object_presenter.h"
#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "engine/core/enum_names.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_layer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/raycast.h"
#include "engine/ui/rect_transform.h"
#include "map/tiles/map_view.h"
#include "menu/hub/enter_battle.h"
#include "player/controllers/currency_controller.h"
#include "support/game/battle_game.h"
#include "support/game/bot/bot.h"
#include "tutorial/tutorial_game.h"
#include "widgets/overlays/finger.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

using testing::IsEmpty;

/// The skip button leaves the settings, the gold, the menu's pages and every text in view.
void ExpectSkipAside(const TutorialGame& game) {
    const Node* skip = game.Find("btnSkipTutorial");
    if (!skip) return;
    const Rect skipArea = skip->Require<RectTransform>().ScreenRect();
    for (const char* control : {"btnSetting", "btnPlusCoin", "TabStageSelectPresenter", "TabInfiniteModePresenter",
                                "TabRandomModePresenter", "TabUpgradeAndSkillPresenter", "TabShopMenuPresenter"}) {
        const Node* covered = game.Find(control);
        EXPECT_FALSE(covered && covered->Require<RectTransform>().ScreenRect().Overlaps(skipArea)) << control;
    }
    for (const ShownRect& shown : ShownRects()) {
        const Node& node = shown.rect->GetNode();
        if (shown.alpha > 0 && node.Get<Text>() && !node.IsWithin(*skip))
            EXPECT_FALSE(shown.visible.Overlaps(skipArea)) << node.Path();
    }
}

/// Every pointer is on the screen, and neither it nor its target lies under the speech box.
void ExpectPointersInView(const TutorialGame& game) {
    const Node* box = game.Find("spaceSoldier") ? game.Find("spaceSoldier") : game.Find("spaceSoldierLeft");
    const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
    for (const char* kind : {"Finger", "ArrowTutorial"}) {
        for (Node* pointer : game.FindAll(kind)) {
            EXPECT_TRUE(screen.Contains(pointer->Position()));
            if (!box) continue;
            const Rect words = box->Require<RectTransform>().ScreenRect();
            EXPECT_FALSE(words.Expanded(Screen::Height() / 40.f).Contains(pointer->Position())) << kind;
        }
    }
    // The whole hand stays on the screen, at rest and drawn back between two taps.
    for (const ShownRect& shown : ShownRects()) {
        const Image* picture = shown.rect->GetNode().Get<Image>();
        if (shown.alpha <= 0 || !picture || picture->GetSprite()->key != "ui/picture/hand") continue;
        const Affine toScreen = shown.rect->LocalToScreen();
        const Rect drawn = shown.rect->ScreenRect();
        const Vec2 rest = -toScreen.Vector(shown.rect->GetNode().LocalPosition());
        const Vec2 back = rest + toScreen.Vector(Finger::tapStroke);
        const Rect reach{drawn.min + Min(rest, back), drawn.max + Max(rest, back)};
        EXPECT_EQ(screen.Intersection(reach), reach)
            << "a hand reaches " << reach.min.x << "," << reach.min.y << " to " << reach.max.x << "," << reach.max.y;
    }
}

/// No card of the random mode's deck lies under the dial that deals them.
void ExpectDealDialClear(const TutorialGame& game) {
    const Node* dial = game.Find("progressSpawnCard");
    if (!dial) return;
    const Rect dialArea = dial->Require<RectTransform>().ScreenRect();
    for (const auto& card : RandomBattle().itemCardRandomPresenters)
        EXPECT_FALSE(RectOf(card->GetNode()).ScreenRect().Overlaps(dialArea)) << card->GetNode().name;
}

/// The deck's cards lie side by side, also those that a box has just dealt.
void ExpectCardsApart(const TutorialGame& game) {
    ExpectDealDialClear(game);
    EXPECT_THAT(OverlappingCards(), IsEmpty());
}

/// The red pins that stand where enemies come in, as they are drawn now.
std::vector<const ArrowPointSpawnEnemy*> DrawnSpawnPins() {
    std::vector<const ArrowPointSpawnEnemy*> drawn;
    if (!InfoObjectPresenter::instance) return drawn;
    for (const SpriteRenderer* pin : InfoObjectPresenter::instance->GetNode().GetAllInChildren<SpriteRenderer>()) {
        if (pin->IsActiveAndEnabled() && pin->sprite.Key() == "battle/mark/spawn_pin")
            drawn.push_back(pin->GetNode().GetInParents<ArrowPointSpawnEnemy>());
    }
    return drawn;
}

void ExpectClearView(const TutorialGame& game) {
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
    ExpectSkipAside(game);
    ExpectPointersInView(game);
    ExpectCardsApart(game);
}

/// However the step has moved the camera, the battle's view holds no cell without land: the map's or its surroundings'.
void ExpectLandInView() {
    if (!MapController::instance) return;
    const MapView& view = MapController::instance->GetNode().Require<MapView>();
    const Rect seen = Camera::Main()->ViewRect();
    std::vector<Vec2i> bare;
    for (int x = static_cast<int>(std::floor(seen.min.x)); x < seen.max.x; ++x) {
        for (int y = static_cast<int>(std::floor(seen.min.y)); y < seen.max.y; ++y) {
            if (!view.tilemapGround->GetTile({x, y}) && !view.surroundings->tilemapGround->GetTile({x, y}))
                bare.push_back({x, y});
        }
    }
    EXPECT_THAT(bare, IsEmpty()) << "seen: " << seen.min.x << "," << seen.min.y << " to " << seen.max.x << ","
                                 << seen.max.y;
}

/// With `REDOUBT_SHOTS` set, each step leaves a picture in that folder.
void Inspect(const TutorialGame& game) {
    SCOPED_TRACE(game.Mission());
    ExpectClearView(game);
    ExpectLandInView();
    // A step pauses the battle and hides the pins where enemies come in, so its words may only promise them.
    EXPECT_THAT(DrawnSpawnPins(), IsEmpty());
    // A menu step lifts its target above the mask; a battle step has none.
    EXPECT_EQ(game.IsShown("imgDark"), !game.Manager().tutorialCfgCurrent->isTutorialGamePlay);
    if (const char* folder = std::getenv("REDOUBT_SHOTS")) {
        game.Shot(fmt::format("{}/{}-{}-{:02}.png", folder, Screen::Width(), EnumName(game.type),
                              game.Manager().indexTutorialCurrent));
    }
}

class Walkthrough : public testing::TestWithParam<std::tuple<TutorialType, Vec2i>> {};

TEST_P(Walkthrough, TheHandLeadsToTheEndAndTheTutorialDoesNotReturn) {
    const auto [type, size] = GetParam();
    TutorialGame game(type, {.size = size});
    game.Enter();
    int steps = 0;
    for (; AwaitHand(game); ++steps) {
        Inspect(game);
        FollowHand(game, 1);
    }
    EXPECT_EQ(steps, game.StepCount());
    EXPECT_TRUE(game.IsRecordedAsDone());
    // The cards that the last steps held back go on their way in view, one behind the other.
    for (int moment = 0; moment < 20; ++moment) {
        ExpectCardsApart(game);
        game.Wait(0.3);
    }
    EXPECT_FALSE(PointToTap(game));
    EXPECT_FALSE(game.IsShown("btnSkipTutorial"));
    if (const auto battle = GamePlayManager::instance) {
        EXPECT_FALSE(battle->isPause.Get());
        EXPECT_EQ(battle->hpMainBase.Get(), battle->maxHpMainBase) << "the lesson cost the player a star";
    }

    game.Restart();
    game.SettleInMenu();
    game.Enter();
    game.Wait(1);
    EXPECT_FALSE(Tutorial().isProgressTutorial());
}

INSTANTIATE_TEST_SUITE_P(Tutorials, Walkthrough,
                         testing::Combine(testing::ValuesIn(everyTutorial),
                                          testing::Values(Vec2i{1920, 1080}, Vec2i{2400, 1080}, Vec2i{1024, 768})),
                         [](const auto& test) {
                             return fmt::format("{}_{}", EnumName(std::get<0>(test.param)), std::get<1>(test.param).x);
                         });

TEST(Walkthroughs, TheRandomTutorialPlaysOnEveryMapAndItsBoxIsFree) {
    for (int map = 1, maps = 1; map <= maps; ++map) {
        for (const Vec2i size : {Vec2i{2400, 1080}, Vec2i{1024, 768}}) {
            SCOPED_TRACE(fmt::format("map {} at {}", map, size.x));
            TutorialGame game(TutorialType::random, {.size = size, .seed = static_cast<std::uint64_t>(map)});
            maps = ConfigManager::GetConfig<StageConfig>().GetMaxStage(GameModeType::random);
            const auto gold = CurrencyController::GetCurrencyGold();
            Tutorial().StartTutorialRandom();
            EnterBattle(SceneName::random, map);
            game.UntilScene(SceneName::random);

            EXPECT_EQ(FollowHand(game), game.StepCount());
            EXPECT_TRUE(game.IsRecordedAsDone());
            EXPECT_EQ(CurrencyController::GetCurrencyGold(), gold);
        }
    }
}

TEST(Walkthroughs, TheRoadsArePinnedOnTheScreenOnceTheLessonOnTwoRoadsEnds) {
    for (const Vec2i size : {Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1920, 1080}}) {
        SCOPED_TRACE(size.x);
        TutorialGame game(TutorialType::multi_entry, {.size = size});
        game.Enter();
        // The last step tells of the pins that its end button brings.
        game.FollowTo("complete_tutorial");
        EXPECT_THAT(DrawnSpawnPins(), IsEmpty());

        std::set<std::pair<float, float>> roadStarts;
        for (const PathInfo& road : MapController::instance->routes.lPaths) {
            for (const Route& route : road.path) roadStarts.emplace(route.front().position.x, route.front().position.y);
        }
        EXPECT_EQ(FollowHand(game, 1), 1);
        game.Until([] { return !DrawnSpawnPins().empty(); }, "a pin where the first wave comes in", 5);
        const Rect view = Camera::Main()->ViewRect();
        for (const ArrowPointSpawnEnemy* pin : DrawnSpawnPins()) {
            EXPECT_TRUE(roadStarts.contains({pin->posTarget.x, pin->posTarget.y}));
            EXPECT_TRUE(view.Contains(pin->GetNode().Position()));
        }
    }
}

TEST(Walkthroughs, TheFirstVictoryLeadsToTheUpgradeTab) {
    TutorialGame game(TutorialType::basic);
    FollowHand(game);
    PlayBattle(game);
    game.Tap("PopupVictory/btnOk");
    game.SettleInMenu();
    ASSERT_TRUE(AwaitHand(game));
    // Every control of the battle asked for the mask to go, and none of them takes it from this step.
    Inspect(game);
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("imgDark"));

    EXPECT_EQ(FollowHand(game), 1);
    EXPECT_FALSE(Tutorial().isProgressTutorial());
    EXPECT_TRUE(game.CanTap("btnTurrets"));
}

}  // namespace
}  // namespace redoubt
