#include <cstdio>
#include <exception>

#include "config/files/config_build.h"

/// Turns the tables' CSV sources and the maps' text sources into the game's four packaged files.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs(
            "usage: redoubt-bake-tables TABLES_FOLDER MAPS_FOLDER OUTPUT_FOLDER\nThe output folder is replaced.\n",
            stderr);
        return 2;
    }
    try {
        redoubt::PrepareConfigForBuild(false, {.tables = argv[1], .maps = argv[2], .packaged = argv[3]});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
