/*
 * Appends entries as lines of JSON to a file in the data folder, opened afresh each time, and
 * turns failures into warnings.
 */
#include "online/standins/journal.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/json/json.h"

namespace redoubt {

namespace fs = std::filesystem;

fs::path Journal::Path() const {
    return Application::DataFolder() / "standins" / (name + ".jsonl");
}

void Journal::Append(const Json& entry) const try {
    const fs::path path = Path();
    fs::create_directories(path.parent_path());
    // The size is checked before the write, so a file of 262,143 bytes still takes one more entry,
    // and one of 262,144 is renamed first.
    if (fs::exists(path) && fs::file_size(path) >= capacity) fs::rename(path, fs::path(path) += ".old");
    std::ofstream file;
    // Streams fail silently by default. This makes a failed open or write throw, and so reach the
    // handler below.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::app);
    file << JsonText(entry) << std::endl;
} catch (const std::exception& error) {
    Log::Warning("cannot write the {} journal: {}", name, error.what());
}

void Journal::Clear() const try { fs::remove(Path()); } catch (const std::exception& error) {
    Log::Warning("cannot clear the {} journal: {}", name, error.what());
}

}  // namespace redoubt
