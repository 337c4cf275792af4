/*
 * Starts the server from the command line: parses the options, opens the data folder, binds the
 * port, prints the address and serves until stopped. Only the address goes to standard output, so
 * a launching program can read it from there; errors go to standard error with a failing exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <thread>

#include "http_host.h"

using namespace redoubt::server;

namespace {

/// The game holds the other end of the input, so the server goes with it however the game ends.
void ExitWhenInputCloses() {
    std::thread([] {
        // The largest count means no limit, so this blocks until the input ends.
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
        // Leaves at once without running destructors, since the main thread is still serving with
        // those objects.
        std::_Exit(EXIT_SUCCESS);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) try {
    std::filesystem::path folder;
    GameSettings settings;
    // Found beside the executable through Linux's /proc, so the working directory does not matter.
    Promotion promotion{.pictures = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data/promotion"};
    int port = 0;
    bool testHooks = false;
    bool attached = false;

    CLI::App app("Redoubt's local stand-in for its game server. Prints its address, then serves on loopback.");
    app.add_option("--data-dir", folder, "Holds the database, and the key that clients need (key.json)")->required();
    app.add_option("--game-code", settings.gameCode, "The game_code that every request must carry")->required();
    app.add_option("--board", settings.boards, "A leaderboard's code and the Unix time at which its season starts");
    app.add_option("--app-id", promotion.appId, "The application that the more-games list is for");
    app.add_option("--promotion-rate", promotion.rate, "Percent of starts that show the more-games page")
        ->check(CLI::Range(0, 100));
    app.add_option("--port", port, "0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_flag("--test-hooks", testHooks, "Lets anybody ban users, set the clock and inject faults");
    app.add_flag("--attached", attached, "Ends when standard input closes");
    // Returns from main on --help or a bad option, before anything is written to disk.
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(folder);
    // Declared before the host, which keeps a reference to it and so must be destroyed first.
    GameApi api(folder, std::move(settings));
    HttpHost host(api, std::move(promotion));
    if (testHooks) host.AddTestHooks();
    // Printed once the socket listens, so a client may connect as soon as it reads the line, even
    // with port 0. `endl` flushes, without which a pipe could hold the address back.
    std::cout << host.Bind(port) << std::endl;
    if (attached) ExitWhenInputCloses();
    host.Run();
} catch (const std::exception& error) {
    std::cerr << "redoubt-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
