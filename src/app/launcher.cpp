/*
 * Reads the command line for either the game or its map editor, then runs it in a window. The
 * caller's options decide which arguments are offered, and the parser writes straight into the
 * options, the application info and the window size. The engine, the window and the game start
 * only after that, in this order, before the window's loop takes over.
 */
#include "app/launcher.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

#include "engine/core/enum_names.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "online/server/server_choice.h"

namespace redoubt {
namespace {

/// An option whose text `parse` turns into an optional value.
template <class T, class Parse>
void AddParsed(CLI::App& app, const std::string& name, T& value, Parse parse, const std::string& help) {
    // Runs during the parse, after AddParsed has returned: name and parse are therefore copied,
    // while value is a reference and must live until then.
    const auto read = [name, &value, parse](const std::string& text) {
        const auto parsed = parse(text);
        if (!parsed) throw CLI::ValidationError(name, "cannot be \"" + text + "\"");
        value = *parsed;
    };
    app.add_option_function<std::string>(name, read, help);
}

void AddGameOptions(CLI::App& app, GameOptions& options, ApplicationInfo& info) {
    app.add_option("--data-dir", info.dataFolder, "Holds the player's data (default: in the user's data folder)")
        ->check(CLI::Validator(
            [](const std::string& folder) {
                // CLI11 takes an empty string as success. A folder that already exists is no error
                // either.
                std::error_code error;
                std::filesystem::create_directories(folder, error);
                return error ? "cannot make the folder \"" + folder + "\": " + error.message() : std::string();
            },
            "FOLDER"));
    options.serverUrl = ServerName::automatic;
    app.add_option("--server", options.serverUrl,
                   "The game server's address, \"local\", or \"\" for none (default: the settings' host, else local)");
    app.add_option("--server-key", options.serverKeyFile, "That server's key.json (default: the settings' key)");
    app.add_flag("--dev", options.developer, "With the developer tools");
    AddParsed(app, "--language", info.language, FindEnum<SystemLanguage>,
              "Of a new player, such as French (default: the system's)");
}

void AddEditorOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--project", options.projectFolder, "The folder of tilemap_layout.txt")->capture_default_str();
    app.add_flag("--live-preview", options.livePreview, "Only shows the map that another editor has selected");
}

}  // namespace

// The try encloses the whole body, so the window and the engine are already destroyed when the
// handler prints the error.
int Launch(int argc, char** argv, GameOptions options) try {
    ApplicationInfo info;
    Vec2i size = Screen::DefaultSize;

    CLI::App app(options.editor ? "Redoubt's map editor." : "Redoubt, a tower-defence game.");
    AddParsed(app, "--size", size, ParseWindowSize, "Of the window, such as 1920x1080");
    if (options.editor) {
        AddEditorOptions(app, options);
    } else {
        AddGameOptions(app, options, info);
    }
    // On an error, and also for --help, this macro returns from Launch with the parser's exit
    // code.
    CLI11_PARSE(app, argc, argv);

    // Declared before the window, so that it is destroyed after it.
    Engine engine(std::random_device{}());
    Application::Info() = info;
    Window window(options.editor ? info.productName + " map editor" : info.productName, size);
    StartGame(options);
    window.Run(engine);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace redoubt
