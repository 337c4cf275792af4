/*
 * Runs the engine's parts in a fixed order, once per frame: time and input first, then game code,
 * network, tasks and tweens, and at the end removal, scene loading and layout. Physics runs on
 * steps of constant length within that frame, and the time left over is carried to the next.
 */
#include "engine/engine.h"

#include <cmath>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/stream.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace redoubt {

Engine::Engine(std::uint64_t seed) {
    Random::Seed(seed);
}

Engine::~Engine() {
    CancelAllTasks();
    Scenes::DestroyAll();
    // Catches tasks begun while the nodes were being destroyed. It has to come before the globals
    // are reset.
    CancelAllTasks();
    ResetGlobals();
}

void Engine::RunFrame(double elapsed) {
    Time::BeginFrame(elapsed);
    Input::BeginFrame();
    RoutePointer();

    Lifecycle::RunStarts();
    RunFixedSteps();
    Lifecycle::RunUpdates();
    TickStreams();
    Http::Poll();
    ResumeTasks();
    AdvanceTweens();

    // What was made during this frame takes its first step before it is first seen.
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();

    Lifecycle::DestroyDoomed();
    Scenes::ApplyPendingLoad();
    Lifecycle::RunStarts();
    Canvas::LayOutAll();
}

void Engine::RunFor(double seconds) {
    // Rounds to whole frames: 1 second runs 60, while 0.005 seconds runs none.
    for (long frames = std::lround(seconds / defaultFrameTime); frames > 0; --frames) RunFrame();
}

void Engine::RunFixedSteps() {
    // Read before the fixed-step flag is set, as DeltaTime would otherwise return the step's own
    // length. At 1/60 a frame, the first frame runs no step; the second reaches 0.033, runs one
    // and keeps 0.013.
    unsteppedTime += Time::DeltaTime();
    Time::SetInFixedStep(true);
    for (; unsteppedTime >= Time::fixedDeltaTime; unsteppedTime -= Time::fixedDeltaTime) {
        Lifecycle::RunFixedUpdates();
        PhysicsWorld::Get().Step();
        Lifecycle::RunStarts();
    }
    Time::SetInFixedStep(false);
}

}  // namespace redoubt
