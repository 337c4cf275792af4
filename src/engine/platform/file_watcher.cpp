#include "engine/platform/file_watcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace redoubt {
namespace {

/// Every way in which a file's last-write time can change, a save by renaming included.
constexpr std::uint32_t changes = IN_CLOSE_WRITE | IN_MOVED_TO | IN_ATTRIB;

/// Closes what was opened before the failure, keeping the failure's error number.
[[noreturn]] void FailWith(const std::string& what, int opened = -1) {
    const int error = errno;
    if (opened >= 0) close(opened);
    throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

FileWatcher::FileWatcher(const std::filesystem::path& file, std::function<void()> onChanged)
    : name(file.filename().string()), onChanged(std::move(onChanged)) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    notices = inotify_init1(IN_CLOEXEC);
    if (notices < 0) FailWith("cannot watch files");
    if (inotify_add_watch(notices, folder.c_str(), changes) < 0) FailWith("cannot watch " + folder.string(), notices);
    stop = eventfd(0, EFD_CLOEXEC);
    if (stop < 0) FailWith("cannot watch files", notices);
    thread = std::thread([this] { Watch(); });
}

FileWatcher::~FileWatcher() {
    const std::uint64_t one = 1;
    // An eventfd takes a write of eight bytes at once, or refuses it; only a full counter refuses, and then the thread
    // has been told already.
    [[maybe_unused]] const auto written = write(stop, &one, sizeof one);
    thread.join();
    close(stop);
    close(notices);
}

void FileWatcher::Watch() const {
    alignas(inotify_event) std::array<char, 4096> buffer;
    std::array<pollfd, 2> waits{pollfd{.fd = notices, .events = POLLIN}, pollfd{.fd = stop, .events = POLLIN}};
    while (true) {
        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[1].revents != 0) return;
        const ssize_t length = read(notices, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) return;
        for (ssize_t at = 0; at < length;) {
            const auto* notice = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            // Lost notices may have been about this file.
            const bool isOverflow = (notice->mask & IN_Q_OVERFLOW) != 0;
            if (isOverflow || (notice->len > 0 && name == notice->name)) onChanged();
            at += static_cast<ssize_t>(sizeof(inotify_event) + notice->len);
        }
    }
}

}  // namespace redoubt
