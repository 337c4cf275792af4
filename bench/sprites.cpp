#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <random>

#include "engine/engine.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"

namespace redoubt {
namespace {

constexpr int spriteCount = 2000;
constexpr float spritePixels = 48;

/// Blended sprites of one atlas, all over a screen-sized target.
struct Crowd {
    Crowd() {
        Scenes::Active().AddChild().Add<Camera>().orthographicSize = Screen::Height() / 2.f;
        std::minstd_rand random;
        std::uniform_real_distribution<float> offset(-0.47f, 0.47f);
        for (int i = 0; i < spriteCount; ++i) {
            Node& node = Scenes::Active().AddChild();
            node.SetPosition(Vec2{offset(random), offset(random)} * Vec2(Screen::Size()));
            node.Add<SpriteRenderer>(Sprite("battle/turret/machine_gun_01_base"), 0, i % 50).size = {spritePixels,
                                                                                                     spritePixels};
        }

        glGenRenderbuffers(1, &pixels);
        glBindRenderbuffer(GL_RENDERBUFFER, pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Screen::Width(), Screen::Height());
        glGenFramebuffers(1, &target);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
        Draw();
    }

    void Draw() {
        const Color background = RecordScreen(list);
        batcher.DrawFrame(list, background, target);
        glFinish();
    }

    Engine engine;
    Batcher& batcher = Display::Current().GetBatcher();
    DrawList list;
    GLuint pixels = 0, target = 0;
};

void SpritesThroughTheEngine(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.Draw();
    state.counters["drawCalls"] = double(crowd.list.Batches().size());
}
BENCHMARK(SpritesThroughTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The floor: the same quads, texture and shader, which the first frame left bound, and nothing but the draw call.
void SpritesWithBareGl(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, 6 * spriteCount, GL_UNSIGNED_INT, nullptr);
        glFinish();
    }
}
BENCHMARK(SpritesWithBareGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void SpritesRecordedOnly(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) RecordScreen(crowd.list);
}
BENCHMARK(SpritesRecordedOnly)->Unit(benchmark::kMicrosecond);

void ParagraphLayout(benchmark::State& state) {
    Engine engine;
    const char* text = "Cannons hit <color=orange>every enemy</color> near the target, but cannot reach aircraft.";
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout(text, {.minSize = 16}, {400, 80}).Size());
}
BENCHMARK(ParagraphLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace redoubt
