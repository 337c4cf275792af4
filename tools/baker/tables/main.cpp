#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "config/files/config_build.h"

namespace {

/// Whether `folder` is `outer` or lies inside it.
bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& outer) {
    const auto inner = std::filesystem::weakly_canonical(folder), around = std::filesystem::weakly_canonical(outer);
    const auto [end, _] = std::mismatch(around.begin(), around.end(), inner.begin(), inner.end());
    return end == around.end();
}

}  // namespace

/// Turns the tables' CSV sources and the maps' text sources into the game's four packaged files.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs(
            "usage: redoubt-bake-tables TABLES_FOLDER MAPS_FOLDER OUTPUT_FOLDER\nThe output folder is replaced.\n",
            stderr);
        return 2;
    }
    try {
        // The output folder is deleted first, so it must hold no source.
        for (const char* source : {argv[1], argv[2]}) {
            if (IsWithin(source, argv[3]))
                throw std::invalid_argument(std::string(source) + " lies in the output folder, which is replaced");
        }
        redoubt::PrepareConfigForBuild(false, {.tables = argv[1], .maps = argv[2], .packaged = argv[3]});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
