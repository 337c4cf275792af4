#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

struct Ticking : Component {
    void Update() override { ++ticks; }
    int ticks = 0;
};

/// Has no per-frame step at all, like most parts of a menu.
struct Still : Component {
    int value = 0;
};

/// An empty frame, then one with as many hidden ticking and shown still components as the argument: the two should
/// take the same time.
void SceneFrameWithIdleComponents(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        Node& hidden = Scenes::Active().AddChild();
        hidden.Add<Ticking>();
        hidden.SetActive(false);
        Scenes::Active().AddChild().Add<Still>();
    }
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
}
BENCHMARK(SceneFrameWithIdleComponents)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace redoubt
