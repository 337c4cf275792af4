#include <benchmark/benchmark.h>

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "engine/render/draw_calls.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/scenes.h"
#include "framework/popup/transition_effect.h"
#include "measures.h"
#include "offscreen.h"
#include "support/game/battle_game.h"
#include "support/game/bot/bot.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

constexpr Vec2i windowSize{1280, 720};
constexpr int impregnable = 1'000'000;

int LastStage(GameModeType mode = GameModeType::normal) {
    return ConfigManager::GetConfig<StageConfig>().GetMaxStage(mode);
}

/// Lets the bot play the running battle up to the start of a wave, which it leaves running at triple speed.
void PlayUpTo(GameDriver& game, int wave) {
    game.Until([] { return BattleGame::Battle().isDoneSetWave; }, "the first wave");
    BattleGame::Battle().hpMainBase.Set(impregnable);
    PlayBattle(game, {.untilWave = wave});
}

struct Watched {
    int frames = 0;
    double screensFilled = 0;
};

/// Draws every frame until the scene is there and takes taps.
Watched WatchUntilIn(std::string_view scene, GameDriver& game, Offscreen& screen) {
    Watched watched;
    const auto hasArrived = [&] {
        screen.Draw();
        ++watched.frames;
        watched.screensFilled += screen.ScreensFilled();
        return Scenes::ActiveName() == scene && !TransitionEffect::IsBlockingInput();
    };
    game.Until(hasArrived, scene);
    return watched;
}

void CountCpuTime(benchmark::State& state, const CpuWatch& watch, const Watched& watched) {
    state.counters["gameThreadMs"] = watch.ThreadMilliseconds();
    state.counters["allThreadsMs"] = watch.ProcessMilliseconds();
    state.counters["frames"] = watched.frames;
    state.counters["screensFilledPerFrame"] = watched.screensFilled / watched.frames;
}

void EnterLastStage(GameDriver& game) {
    game.UntilScene(SceneName::menu);
    EnterBattle(game, GameModeType::normal, LastStage());
}

/// Runs and shows the frames of the last wave, and counts the processor time that each takes in all threads.
void TimeLastWave(benchmark::State& state, GameDriver& game, const std::function<void()>& show) {
    // A glance at each earlier wave loads the pictures that a player would have seen by then.
    for (int wave = 1; wave <= BattleGame::Battle().maxWave; ++wave) {
        PlayUpTo(game, wave);
        game.Wait(2);
        show();
    }
    std::vector<double> times;
    for (auto _ : state) {
        const CpuWatch watch;
        game.Step();
        show();
        times.push_back(watch.ProcessMilliseconds());
    }
    if (BattleGame::Battle().remainEnemy() <= 0) state.SkipWithError("the wave ended before the measurement did");
    state.counters["medianCpuMs"] = Percentile(times, 0.5);
    state.counters["p99CpuMs"] = Percentile(times, 0.99);
}

void LateWaveRecorded(benchmark::State& state) {
    GameDriver game({.size = windowSize});
    EnterLastStage(game);
    DrawList list;
    TimeLastWave(state, game, [&] { RecordScreen(list); });
}

void LateWaveDrawn(benchmark::State& state) {
    GameDriver game({.size = windowSize});
    EnterLastStage(game);
    Offscreen screen;
    double mostCalls = 0, mostFilled = 0;
    TimeLastWave(state, game, [&] {
        screen.Draw();
        mostCalls = std::max(mostCalls, screen.DrawCalls());
        mostFilled = std::max(mostFilled, screen.ScreensFilled());
    });
    state.counters["mostDrawCalls"] = mostCalls;
    state.counters["mostScreensFilled"] = mostFilled;
}

/// What the menu costs while nobody touches it, without GL.
void MenuRecorded(benchmark::State& state) {
    GameDriver game({.size = windowSize});
    game.UntilScene(SceneName::menu);
    game.Wait(2);
    DrawList list;
    for (auto _ : state) {
        game.Step();
        RecordScreen(list);
    }
    state.counters["drawCalls"] = double(PlanDrawCalls(list.Batches()).size());
}

/// A new player's, from opening the display to a menu that takes taps, with every frame drawn.
void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        const CpuWatch watch;
        GameDriver game({.size = windowSize});
        Offscreen screen;
        CountCpuTime(state, watch, WatchUntilIn(SceneName::menu, game, screen));
        // Run first and alone, this also holds what loading the program took.
        state.counters["sinceProcessStartMs"] = CpuWatch::SinceProcessStart();
    }
}

/// From the end of the menu's fade to the first picture of the last stage.
void BattleEntry(benchmark::State& state) {
    GameDriver game({.size = windowSize});
    Offscreen screen;
    WatchUntilIn(SceneName::menu, game, screen);
    *GamePlayManager::stage = LastStage();
    for (auto _ : state) {
        const CpuWatch watch;
        Scenes::Load(SceneName::gameplay);
        CountCpuTime(state, watch, WatchUntilIn(SceneName::gameplay, game, screen));
    }
}

/// Rounds of the menu and a battle's first waves, through ten maps from the first stage to the last.
void Rounds(benchmark::State& state) {
    constexpr int maps = 10;
    ResetPeakMemory();
    GameDriver game({.size = windowSize});
    Offscreen screen;
    WatchUntilIn(SceneName::menu, game, screen);

    int round = 0;
    for (auto _ : state) {
        EnterBattle(game, GameModeType::normal, 1 + round % maps * (LastStage() - 1) / (maps - 1));
        PlayUpTo(game, 2);
        screen.Draw();
        game.PressKey("Escape");
        game.Tap("btnExit");
        game.UntilScene(SceneName::menu);
        game.UntilGone("cover");
        screen.Draw();
        if (++round != maps) continue;
        state.counters["peakMbAfter10"] = PeakMegabytes();
        state.counters["heapMbAfter10"] = HeapMegabytes();
    }
    state.counters["peakMb"] = PeakMegabytes();
    state.counters["heapMb"] = HeapMegabytes();
}

/// The most that any endless map holds on a screen of that height: in a fight, zoomed in, then under a dialog too.
void BattleTextures(benchmark::State& state) {
    const int height = int(state.range());
    GameDriver game({.size = {height * 16 / 9, height}});
    game.UntilScene(SceneName::menu);
    Offscreen screen;
    const auto look = [&](const std::string& counter) {
        // The first frame may drop copies that hold more than it shows, and the second loads them leaner.
        screen.Draw();
        screen.Draw();
        state.counters[counter] = std::max<double>(state.counters[counter], screen.TextureMegabytes());
    };
    for (auto _ : state) {
        for (int map = 1; map <= LastStage(GameModeType::infinite); ++map) {
            EnterBattle(game, GameModeType::infinite, map);
            PlayUpTo(game, 3);
            game.Wait(2);
            look("fightMb");
            game.Wheel(100);
            game.Wait(1);
            look("zoomedMb");
            BattleGame::Battle().hpMainBase.Set(0);
            game.Wait(3);
            look("defeatMb");
        }
    }
}

void WithAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(LateWaveRecorded)->Name("late_wave/recorded")->Apply(WithAllThreads)->Iterations(300);
BENCHMARK(LateWaveDrawn)->Name("late_wave/drawn")->Apply(WithAllThreads)->Iterations(300);
BENCHMARK(MenuRecorded)->Name("menu/recorded")->Unit(benchmark::kMillisecond);
BENCHMARK(StartUp)->Name("start_up")->Apply(WithAllThreads)->Iterations(1);
BENCHMARK(BattleEntry)->Name("battle_entry")->Apply(WithAllThreads)->Iterations(1);
BENCHMARK(Rounds)->Name("rounds")->Apply(WithAllThreads)->Iterations(100);
BENCHMARK(BattleTextures)
    ->Name("battle_textures")
    ->Apply(WithAllThreads)
    ->Iterations(1)
    ->Arg(720)
    ->Arg(1080)
    ->Arg(2160);

}  // namespace
}  // namespace redoubt
