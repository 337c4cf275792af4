/*
 * Keeps the preferences as a map of strings, read from a text file on first use and written back
 * whole after a change. Every access goes through All, which does the loading; numbers are stored
 * as their decimal text.
 */
#include "engine/platform/preferences.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/platform/application.h"

namespace redoubt {
namespace {

using Values = std::map<std::string, std::string>;

Global<std::optional<Values>> loaded;

std::filesystem::path File() {
    return Application::DataFolder() / "preferences.txt";
}

Values& All() {
    if (*loaded) return **loaded;
    Values& values = loaded->emplace();
    std::ifstream file(File());
    // Quoting lets keys and values hold spaces, quotes and line breaks. A missing file gives an
    // empty map, and reading stops at the first pair that cannot be read.
    for (std::string key, value; file >> std::quoted(key) >> std::quoted(value);) values[key] = value;
    return values;
}

void Store() {
    std::ostringstream text;
    for (const auto& [key, value] : All()) text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    try {
        // After a file system error the new values still hold in memory for this run, and the next
        // change tries to write them all again.
        WriteWholeFile(File(), AsBytes(text.view()));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("cannot store the preferences: {}", error.what());
    }
}

}  // namespace

bool Preferences::Has(const std::string& key) {
    return All().contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const std::string text = GetString(key);
    int value = fallback;
    // Leaves `value` alone if the text does not start with a number or the number does not fit an
    // int, so the fallback stands. "12x" gives 12, "abc" the fallback.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Has(key) ? All().at(key) : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    All()[key] = value;
    Store();
}

void Preferences::Delete(const std::string& key) {
    // Deleting a key that is not there writes nothing.
    if (All().erase(key) > 0) Store();
}

void Preferences::DeleteAll() {
    All().clear();
    Store();
}

}  // namespace redoubt
