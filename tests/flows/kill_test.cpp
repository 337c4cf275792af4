#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/whole_file.h"
#include "support/game/game_driver.h"
#include "support/temporary_folder.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, Bytes>;

/// The saves as they lie on disk.
Files SavesIn(const fs::path& folder) {
    Files files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".bin") files[entry.path().filename()] = ReadWholeFile(entry.path());
    }
    return files;
}

struct Play {
    fs::path script;
    std::uint64_t seed;
    bool skipsTutorials;
    bool isOnline;
};

bool SavedSince(const fs::path& folder, fs::file_time_type moment) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->last_write_time(error) > moment) return true;
    }
    return false;
}

/// The driver's program playing a script on the folder, as a process of its own.
pid_t StartPlaying(const fs::path& dataFolder, const Play& play) {
    std::vector<std::string> words{REDOUBT_DRIVE, "--data-dir", dataFolder, "--seed", std::to_string(play.seed)};
    if (play.skipsTutorials) words.emplace_back("--skip-tutorials");
    if (play.isOnline) words.insert(words.end(), {"--server", "local"});
    words.push_back(play.script);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int error = posix_spawn(&process, arguments[0], &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) ADD_FAILURE() << "cannot start " << words[0] << ": " << std::strerror(error);
    return process;
}

// The game is killed at random moments of play, in battles and menus, offline and online. Each start after that finds
// every save as the last write left it: none is damaged, so none falls back to an older copy.
TEST(Kill, AtAnyMomentLosesNothingButWhatWasNotYetSaved) {
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path saves = data / "PlayerModels";
    const std::map<bool, fs::path> scripts{{true, folder.Path() / "campaign.txt"},
                                           {false, folder.Path() / "monkey.txt"}};
    std::ofstream(scripts.at(true)) << "campaign\n";
    std::ofstream(scripts.at(false)) << "monkey 10000000\n";
    Random random(16);

    for (std::uint64_t round = 1; round <= 6; ++round) {
        const bool isCampaign = round % 2 == 1;
        const auto started = fs::file_time_type::clock::now();
        const pid_t process = StartPlaying(data, {scripts.at(isCampaign), round, isCampaign, round % 3 == 0});
        ASSERT_GT(process, 0);
        // From its first save on, however busy the machine is.
        for (int wait = 0; wait < 600 && !SavedSince(saves, started); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 1500)));
        kill(process, SIGKILL);
        int status = 0;
        waitpid(process, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << round << ": the game ended before it was killed";

        const Files left = SavesIn(saves);
        ASSERT_FALSE(left.empty()) << "kill " << round;
        {
            // A start keeps a copy of each save that it could read.
            GameDriver game({.dataFolder = data});
            game.Wait(5);
        }
        // A kill while a new player's saves were first being written leaves some of them unmade; the start makes
        // those afresh, and must keep every one that was left as it lay.
        const Files kept = SavesIn(saves / "Good");
        for (const auto& [name, bytes] : left) {
            const auto found = kept.find(name);
            EXPECT_TRUE(found != kept.end() && found->second == bytes) << "kill " << round << ": " << name;
        }
        EXPECT_FALSE(fs::exists(saves / "Damaged")) << "kill " << round;
    }
}

}  // namespace
}  // namespace redoubt
