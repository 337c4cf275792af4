/*
 * Spawns bars, arrows and floating marks through the one InfoObjectPresenter of a battle and
 * checks where they stand and how long they last. Widgets are pooled: DespawnUI takes one back and
 * the next spawn of its kind returns the same object, so several tests check that nothing from its
 * former life carries over.
 */
#include <gtest/gtest.h>

#include "battle/interface/equipped_battle.h"
#include "battle/overlay/arrows.h"
#include "battle/overlay/floating_marks.h"
#include "battle/overlay/hp_bar.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/overlay/overlay_parts.h"
#include "battle/overlay/turret_widgets.h"
#include "engine/render/camera.h"
#include "engine/text/text_renderer.h"

namespace redoubt {
namespace {

struct Overlay : testing::Test {
    static WorldBar& BarOf(const Component& widget) { return *widget.GetNode().GetInChildren<WorldBar>(); }

    EquippedBattle game;
    // Bound to the instance that the battle brings up, so this member must stay declared after
    // game.
    InfoObjectPresenter& overlay = *InfoObjectPresenter::instance;
};

TEST_F(Overlay, ABarShowsOnlyWhileHurtAndForgetsItsLastOwner) {
    Observable<float> first{100}, second{10};
    HpBar& bar = overlay.SpawnHpBar(Vec2{}, "tree", first, 100, 0.4f, false);
    for (auto [hp, isShown] : {std::pair{100.f, false}, {99.f, true}, {0.f, false}}) {
        first.Set(hp);
        EXPECT_EQ(BarOf(bar).IsActiveAndEnabled(), isShown) << hp;
    }
    // The bar now follows 10 of 40, which is 0.25. Had it still listened to its first owner, the
    // change to 50 would have altered the value.
    bar.SetData(Vec2{}, second, 40, "rock", 0.4f);
    first.Set(50);
    EXPECT_EQ(BarOf(bar).value, 0.25f);
}

TEST_F(Overlay, ALifeBarAvoidsTheHudButNotInItsNextLife) {
    const Rect panel = UIGameplayView::instance->GetLayoutInfo(true);
    TimeLifeTurret& life = overlay.SpawnTimeLife(panel.Center(), {3, 0});
    EXPECT_LT(BarOf(life).GetNode().Position().y, panel.min.y);

    overlay.DespawnUI(life.GetNode());
    // Asserting the same address proves that the pooled bar is being reused, so a leftover push
    // below the panel would show in its position.
    ASSERT_EQ(&overlay.SpawnTimeLife({}, {9, 5}), &life);
    EXPECT_GT(BarOf(life).GetNode().Position().y, 0);
}

TEST_F(Overlay, OneArrowPointsAtEachSpawnPointOnGameTime) {
    constexpr Vec2 farRight{50, 0};
    overlay.SpawnArrowPointSpawnEnemy(farRight);
    const Ref<ArrowPointSpawnEnemy> arrow = overlay.GetArrowPointSpawnEnemy(farRight);
    game.Wait(0.8);
    EXPECT_FLOAT_EQ(arrow->GetNode().Position().x, Camera::Main()->ViewRect().max.x);
    EXPECT_NEAR(arrow->GetNode().Child(0).Rotation(), 270, 5);

    overlay.SpawnArrowPointSpawnEnemy(farRight);
    game.Wait(0.8);
    // The two seconds of pause must not use up the arrow's time. It is still there after them and
    // gone after 0.4 s more of running time.
    game.Battle().isPause.Set(true);
    game.Wait(2);
    EXPECT_EQ(arrow, overlay.GetArrowPointSpawnEnemy(farRight));
    game.Battle().isPause.Set(false);
    game.Wait(0.4);
    EXPECT_FALSE(overlay.IsArrowExist(farRight));
}

TEST_F(Overlay, AnArrowOnTheCamerasCentreKeepsPointingUp) {
    const Vec2 centre = Camera::Main()->GetNode().Position();
    overlay.SpawnArrowPointSpawnEnemy(centre);
    game.Step();
    const Node& arrow = overlay.GetArrowPointSpawnEnemy(centre)->GetNode();
    ASSERT_EQ(arrow.Position(), centre);
    EXPECT_EQ(arrow.Child(0).Rotation(), 0);
}

TEST_F(Overlay, ARewardRisesAndFadesAtTheEaseOfEveryTweenAndThenGoes) {
    overlay.SpawnRewardDestroy({2, 3}, 25);
    const Ref<RewardDestroy> reward = overlay.GetNode().GetInChildren<RewardDestroy>();
    const TextRenderer& text = *reward->GetNode().GetInChildren<TextRenderer>();
    EXPECT_EQ(text.Text(), "25");

    // 1.2 s in all: opaque for 0.36 s, then fading out over 0.84 s. Halfway through the fade it is a quarter opaque.
    game.Wait(0.78);
    EXPECT_NEAR(text.paint.tint.a, 0.25f, 0.03f);
    // At 0.78 s of 1.2 s, 0.35 of the rise is left, so the quadratic ease-out gives 3 + 0.2 ×
    // 0.8775, about 3.176.
    EXPECT_NEAR(reward->GetNode().Position().y, 3 + 0.2f * (1 - 0.35f * 0.35f), 0.01f);
    game.Wait(0.5);
    EXPECT_FALSE(reward->IsActiveAndEnabled());
}

TEST_F(Overlay, AMarkTakenBackEarlyLivesItsWholeNextLife) {
    Critical& mark = overlay.SpawnCritle({});
    game.Wait(0.4);
    overlay.DespawnUI(mark.GetNode());
    ASSERT_EQ(&overlay.SpawnCritle({}), &mark);
    // A timer left from the first life would by now be 0.8 s old and have ended the mark. Its own
    // life ends between 0.4 and 0.7 s.
    game.Wait(0.4);
    EXPECT_TRUE(mark.IsActiveAndEnabled());
    game.Wait(0.3);
    EXPECT_FALSE(mark.IsActiveAndEnabled());
}

}  // namespace
}  // namespace redoubt
