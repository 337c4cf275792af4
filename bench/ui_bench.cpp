/*
 * Times a screen full of cards in four ways: a frame in which nothing changes, a frame after one
 * label has changed, the recording of the canvas alone, and a raycast at one point. Each benchmark
 * builds its own CardScreen, which runs a frame in its constructor so that the first layout is not
 * timed. The difference between the first two shows what a single new text costs.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/flex_layout.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/raycast.h"

namespace redoubt {
namespace {

/// A crowded screen: 120 cards, each a button with an icon and two labels.
struct CardScreen {
    CardScreen() {
        root.Add<GridLayout>(GridStyle{.columns = 12, .gap = {8, 8}});
        for (int i = 0; i < 120; ++i) {
            Node& card = root.AddChild("card");
            card.Add<Image>(Color::Black());
            card.Add<Button>();
            card.Add<FlexLayout>(FlexStyle{.axis = Axis::Vertical});
            card.AddChild().Add<Image>(Color::White()).GetRect().SetSize({24, 24});
            card.AddChild().Add<Text>("Cannon");
            // Each card overwrites this, so it ends as the label of the last card.
            price = card.AddChild().Add<Text>("1,250");
        }
        engine.RunFrame();
    }

    // The order matters: the root is added to the engine's active scene, and the canvas to the
    // root.
    Engine engine;
    Node& root = Scenes::Active().AddChild();
    Canvas& canvas = root.Add<Canvas>();
    Ref<Text> price;
};

void UiStillFrame(benchmark::State& state) {
    CardScreen screen;
    for (auto _ : state) screen.engine.RunFrame();
}

void UiFrameWithOneChangedLabel(benchmark::State& state) {
    CardScreen screen;
    int count = 0;
    for (auto _ : state) {
        // The number differs from the one before in each pass, also when 999 is followed by 0, so
        // the text really changes.
        screen.price->SetText(std::to_string(++count % 1000));
        screen.engine.RunFrame();
    }
}

void UiDrawList(benchmark::State& state) {
    CardScreen screen;
    DrawList list;
    for (auto _ : state) {
        list.Reset(Screen::Size());
        screen.canvas.Draw(list);
    }
}

void UiRaycast(benchmark::State& state) {
    CardScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(RaycastUi({600, 400}));
}

BENCHMARK(UiStillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiFrameWithOneChangedLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace redoubt
