/*
 * Bakes the text sources into one table of keys and one table of texts for each SystemLanguage
 * member but Unknown. English is read first because it fixes the set of keys; each language is
 * then laid over it, so the n-th text of a table belongs to the n-th entry of `_key.txt`. A
 * failure ends with exit code 1 and leaves the tables written before it.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/core/enum_names.h"
#include "engine/platform/system_language.h"
#include "text_tables.h"

namespace redoubt::baker {
namespace {

namespace fs = std::filesystem;

Texts ReadLanguage(const fs::path& folder) {
    Texts texts;
    // A language without a folder yields no texts, so its table comes out wholly in English.
    if (!fs::exists(folder)) return texts;
    // The set sorts the paths, since a directory is listed in no fixed order; a repeated key is
    // thus reported for the same file on each run.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() != ".txt") continue;
        std::ostringstream source;
        source << std::ifstream(file, std::ios::binary).rdbuf();
        ReadTexts(source.str(), file.string(), texts);
    }
    return texts;
}

void Write(const fs::path& file, const std::string& table) {
    // The flush makes a failed write show in the stream's state here; in the destructor it would
    // pass unseen.
    if (!(std::ofstream(file, std::ios::binary) << table << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void Bake(const fs::path& sources, const fs::path& output) {
    const Texts english = ReadLanguage(sources / "English");
    fs::create_directories(output);
    Write(output / "_key.txt", KeyTable(english));
    for (const EnumMember& language : enumMembers<SystemLanguage>) {
        if (language.number == EnumNumber(SystemLanguage::Unknown)) continue;
        const std::string name(language.name);
        Write(output / (name + ".txt"), TextTable(Translate(english, ReadLanguage(sources / name), name)));
    }
}

}  // namespace
}  // namespace redoubt::baker

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: redoubt-bake-text SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        redoubt::baker::Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
