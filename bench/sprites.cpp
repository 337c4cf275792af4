/*
 * Measures the same crowd of sprites drawn through the engine, drawn with bare GL calls, and only
 * recorded. Crowd builds the scene and draws it once, which keeps the first load of the texture
 * out of the timing and leaves the GL state that the bare version relies on. A paragraph's text
 * layout is timed separately and needs only an engine.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <random>

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"
#include "offscreen.h"

namespace redoubt {
namespace {

constexpr int spriteCount = 2000;
constexpr float spritePixels = 48;

/// Blended sprites of one atlas, all over a screen-sized target.
struct Crowd {
    Crowd() {
        // With half the screen's height as the camera's size, one world unit is one pixel.
        Scenes::Active().AddChild().Add<Camera>().orthographicSize = Screen::Height() / 2.f;
        // Left at its default seed, so that each run scatters the sprites in the same way.
        std::minstd_rand random;
        std::uniform_real_distribution<float> offset(-0.47f, 0.47f);
        for (int i = 0; i < spriteCount; ++i) {
            Node& node = Scenes::Active().AddChild();
            node.SetPosition(Vec2{offset(random), offset(random)} * Vec2(Screen::Size()));
            node.Add<SpriteRenderer>(Sprite("battle/turret/machine_gun_01_base"), 0, i % 50).size = {spritePixels,
                                                                                                     spritePixels};
        }
        screen.Draw();
    }

    // Declared before the screen, which needs the engine's display when it is made and must be
    // destroyed first.
    Engine engine;
    Offscreen screen;
};

void SpritesThroughTheEngine(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.screen.Draw();
    state.counters["drawCalls"] = crowd.screen.DrawCalls();
}
BENCHMARK(SpritesThroughTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The floor: the same quads, texture and shader, which the first frame left bound, and nothing but the draw call.
void SpritesWithBareGl(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        // Two triangles take six indices per sprite, 12000 in all; the null pointer means offset 0
        // in the bound index buffer.
        glDrawElements(GL_TRIANGLES, 6 * spriteCount, GL_UNSIGNED_INT, nullptr);
        glFinish();
    }
}
BENCHMARK(SpritesWithBareGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void SpritesRecordedOnly(benchmark::State& state) {
    Crowd crowd;
    DrawList list;
    for (auto _ : state) RecordScreen(list);
}
BENCHMARK(SpritesRecordedOnly)->Unit(benchmark::kMicrosecond);

void ParagraphLayout(benchmark::State& state) {
    Engine engine;
    const char* text = "Cannons hit <color=orange>every enemy</color> near the target, but cannot reach aircraft.";
    // The layout is built anew in each pass, and DoNotOptimize keeps the compiler from dropping
    // its unused result.
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout(text, {.minSize = 16}, {400, 80}).Size());
}
BENCHMARK(ParagraphLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace redoubt
