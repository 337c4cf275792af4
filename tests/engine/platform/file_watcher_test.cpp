/*
 * Checks the watcher against a real temporary folder: a write to the watched file gives one
 * notice, a neighbour's write none, and nothing is told once the watcher is destroyed. The
 * callback just raises an atomic counter, and CountAfter does the waiting. The expected counts
 * build on one another, so the writes must keep their order.
 */
#include "engine/platform/file_watcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/core/bytes.h"
#include "engine/core/whole_file.h"
#include "support/temporary_folder.h"

namespace redoubt {
namespace {

/// Notices come from another thread, so the test waits in real time; it gives a silent watcher a moment to speak.
int CountAfter(const std::atomic<int>& notices, int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (notices < expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Also waits when the count is already reached, so that a surplus notice can still arrive and
    // spoil it. With `expected` 0 the loop ends at once and this is the whole wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return notices;
}

TEST(FileWatcher, TellsOfEachWriteOfItsFileAloneUntilItIsGone) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "maps.txt";
    // Lives outside the block because the callback refers to it and it is read again after the
    // watcher has gone.
    std::atomic<int> notices = 0;
    {
        FileWatcher watcher(file, [&] { ++notices; });
        std::ofstream(folder.Path() / "other.txt") << "not watched";
        EXPECT_EQ(CountAfter(notices, 0), 0);

        std::ofstream(file) << "written where it stands";
        EXPECT_EQ(CountAfter(notices, 1), 1);
        WriteWholeFile(file, AsBytes("saved by renaming a draft onto it"));
        EXPECT_EQ(CountAfter(notices, 2), 2);
    }
    std::ofstream(file) << "after the watcher";
    EXPECT_EQ(CountAfter(notices, 2), 2);

    try {
        FileWatcher(folder.Path() / "missing" / "maps.txt", [] {});
        ADD_FAILURE() << "a missing folder is watched";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory) << error.what();
    }
}

}  // namespace
}  // namespace redoubt
