/*
 * Compares saving mission progress through the game with writing a file of the same bytes
 * directly. Both benchmarks first make a ScratchPlayer, which starts an engine, points the data
 * folder at a directory of its own and loads configs and models. One then adds progress again and
 * again, while the other writes a temporary file and renames it onto the target.
 */
#include "config/config_manager.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "framework/utils/files.h"
#include "player/controllers/mission_controller.h"
#include "player/player_managers.h"
#include "player/saves/player_model_manager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>

namespace redoubt {
namespace {

/// A new player in a temporary folder.
struct ScratchPlayer {
    ScratchPlayer() {
        // Has to come before the models are loaded, so that they use this folder.
        Application::Info().dataFolder = folder;
        ConnectNeutralPlayerPorts();
        Scenes::Active().Add<ConfigManager>().LoadAllConfigs();
        AddPlayerManagers(Scenes::Active());
        PlayerModelManager::instance->LoadAllModels();
    }
    // The members are destroyed after this body, so the engine still exists while the folder is
    // removed.
    ~ScratchPlayer() { std::filesystem::remove_all(folder); }

    Engine engine;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("redoubt-bench-" + std::to_string(getpid()));
};

/// A kill in a battle, if each were saved.
void SaveMissionProgress(benchmark::State& state) {
    const ScratchPlayer player;
    for (auto _ : state)
        MissionController::AddProgress(MissionCategoryType::daily_mission, MissionType::defeat_enemy, 1, true);
}
BENCHMARK(SaveMissionProgress)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// What the file system alone asks for the same bytes.
void SaveBareWriteAndRename(benchmark::State& state) {
    const ScratchPlayer player;
    const std::string target = StaticUtils::GetAbsolutePath("PlayerModels/MissionModel.bin");
    const std::string temporary = target + ".tmp";
    // Read once before the loop, which leaves only the writing and renaming to be timed.
    const Bytes bytes = StaticUtils::ReadBinaryFile(target, true);
    for (auto _ : state) {
        std::FILE* file = std::fopen(temporary.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        // On a POSIX file system the rename replaces the old file in one step.
        std::rename(temporary.c_str(), target.c_str());
    }
}
BENCHMARK(SaveBareWriteAndRename)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace redoubt
