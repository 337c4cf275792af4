/*
 * Reads and writes whole files as raw bytes, replacing a file by renaming a finished draft over
 * it.
 */
#include "files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace redoubt {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
    // The process id keeps the drafts of two processes apart.
    const std::string draft = path.string() + "." + std::to_string(getpid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    // Tested after close, which flushes, so a late write error is caught before the rename.
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

}  // namespace redoubt
