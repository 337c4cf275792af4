/*
 * Checks that particles and animation follow the time that has passed and report their ends
 * properly. The first test advances bare Particles by hand; the others put components on nodes of
 * the active scene and let the engine's frames move them, with the component's own speed as a
 * factor.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/render/animator.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

TEST(Particles, EmitTheSameHoweverTimeIsCut) {
    for (const int steps : {1, 10, 160}) {
        Particles particles({.duration = 1, .loop = true, .rate = 5, .bursts = {{0, 10}, {0.75f, 100}}, .lifetime = 9});
        particles.Play();
        for (int i = 0; i < steps; ++i) particles.Advance(2.5f / steps);
        // In 2.5 s a rate of 5 gives 12 whole particles. The burst of 10 comes at 0, 1 and 2 s,
        // the burst of 100 at 0.75 and 1.75 s. With a lifetime of 9 none has died yet, so the
        // count is all that were emitted.
        EXPECT_EQ(particles.Count(), 12u + 30 + 200) << steps;
    }
}

TEST(ParticleSystem, StandsStillAtSpeedZeroAndReportsItsEndOnce) {
    Engine engine;
    auto& burst = Scenes::Active().AddChild().Add<ParticleSystem>(
        ParticleSettings{.duration = 0.1f, .bursts = {{0, 3}}, .lifetime = 1});
    int ends = 0;
    const auto counts = burst.onFinished.Subscribe([&] { ++ends; });
    engine.RunFrame();
    burst.simulationSpeed = 0;
    engine.RunFor(5);
    EXPECT_EQ(burst.ParticleCount(), 3u);
    burst.simulationSpeed = 2;
    // At double speed the lifetime of 1 passes in 0.5 s, so 0.6 s is enough to see the end, and to
    // catch a second report of it.
    engine.RunFor(0.6);
    EXPECT_EQ(ends, 1);
}

TEST(ParticleSystem, WorldParticlesStayWhereTheyWereEmitted) {
    Engine engine;
    Node& node = Scenes::Active().AddChild();
    auto& trail = node.Add<ParticleSystem>(
        ParticleSettings{.sprite = Sprite::White(), .size = 2, .stretch = {4, 1}, .worldSpace = true});
    trail.Emit(1, {20, 30}, 90);
    node.SetPosition({50, 50});

    DrawList list({100, 100});
    list.SetTransform(node.WorldTransform());
    trail.Draw(list);
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Size 2 stretched by (4, 1) is 8 by 2, with its first corner at (-4, -1). Turned by 90
    // degrees that is (1, -4), and from (20, 30) it lands on (21, 26), untouched by the node's
    // move.
    EXPECT_LT(Distance(list.Vertices()[0].position, {21, 26}), 1e-3);
}

TEST(Animator, ATriggeredClipRunsAtItsSpeedEndsAndGivesWayToTheDefault) {
    Engine engine;
    Node& node = Scenes::Active().AddChild();
    auto& animator = node.Add<Animator>();
    animator.AddDefaultClip({.name = "idle", .loop = true});
    animator.AddClip({.name = "fire", .duration = 2, .tracks = {RotationTrack(node, {{0, 0}, {0.5f, 40}, {1, 10}})}});
    std::vector<std::string> ended;
    const auto records = animator.onClipEnd.Subscribe([&](const std::string& name) { ended.push_back(name); });

    animator.speed = 2;
    animator.SetTrigger("fire");
    engine.RunFor(0.25);
    // Track keys are fractions of the clip: 0.25 s at speed 2 is 0.5 s of 2, a quarter, halfway to
    // the key of 40.
    EXPECT_NEAR(node.LocalRotation(), 20, 0.01);
    engine.RunFor(3);
    // The default clip has no track for the rotation, so the last key's value stays.
    EXPECT_EQ(node.LocalRotation(), 10);
    EXPECT_THAT(ended, testing::ElementsAre("fire"));
    EXPECT_TRUE(animator.IsPlaying("idle"));
}

}  // namespace
}  // namespace redoubt
