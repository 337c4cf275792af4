#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace redoubt {

/// Calls back on a thread of its own each time that one file is written, replaced or touched, until it is destroyed.
/// It watches the file's folder, so it also sees a file that is saved by renaming a draft onto it, or that does not
/// exist yet. The callback must do no more than a thread may: set a flag for the main thread, say.
class FileWatcher {
public:
    /// Throws if the folder cannot be watched.
    FileWatcher(const std::filesystem::path& file, std::function<void()> onChanged);
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

private:
    void Watch() const;

    std::string name;
    std::function<void()> onChanged;
    int notices = -1;
    /// Written once, to end the thread.
    int stop = -1;
    std::thread thread;
};

}  // namespace redoubt
