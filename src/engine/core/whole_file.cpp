/*
 * Reads and writes files in one piece. A write goes to a draft beside the target, which is then
 * renamed over it, so a reader finds either the old content or the new. Drafts that were never
 * renamed are recognised by their ending and swept up by age.
 */
#include "engine/core/whole_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

namespace redoubt {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

constexpr const char* draftEnd = ".tmp";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteInPlace(const fs::path& path, ByteSpan bytes) {
    File file(std::fopen(path.c_str(), "wb"), std::fclose);
    // Folders are made only after an open has failed for lack of one, which spares the usual write
    // the check.
    if (!file && errno == ENOENT) {
        fs::create_directories(path.parent_path());
        file.reset(std::fopen(path.c_str(), "wb"));
    }
    // The bytes count as one item, so a partial write returns 0. An empty input would return 0 too
    // and is therefore let through by itself.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
    // A full disk may only show when closing flushes the buffer.
    return written && std::fclose(file.release()) == 0 ? std::error_code() : LastError();
}

}  // namespace

Bytes ReadWholeFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw fs::filesystem_error("cannot open", path, LastError());
    Bytes bytes(fs::file_size(path));
    // Cut to what was really read, in case the file shrank after its size was taken.
    if (!bytes.empty()) bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) throw fs::filesystem_error("cannot read", path, LastError());
    return bytes;
}

void WriteWholeFile(const fs::path& path, ByteSpan bytes) {
    // Named after the process, so that two programs that write one file never mix their bytes.
    const fs::path draft = path.string() + '.' + std::to_string(getpid()) + draftEnd;
    std::error_code error = WriteInPlace(draft, bytes);
    // The draft lies in the target's own folder, so the rename stays within one file system and
    // can replace the target at once.
    if (!error) fs::rename(draft, path, error);
    if (!error) return;
    // Reached when either the write or the rename failed.
    std::remove(draft.c_str());
    throw fs::filesystem_error("cannot write", path, error);
}

void RemoveAbandonedDrafts(const fs::path& folder, fs::file_time_type::duration age) {
    std::error_code error;
    const auto before = fs::file_time_type::clock::now() - age;
    // A missing folder sets `error` here, and the loop then never starts.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        const bool isDraft = entry->path().extension() == draftEnd && entry->is_regular_file(ignored);
        if (isDraft && entry->last_write_time(ignored) < before) fs::remove(entry->path(), ignored);
    }
}

}  // namespace redoubt
