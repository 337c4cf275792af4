/*
 * Plays the game from a text script without a display. main turns the command line into options
 * and opens the script; Play starts the game, registers commands that drive it and runs the lines.
 * Failures are thrown up to main, which prints them and returns EXIT_FAILURE, so that a calling
 * shell can tell.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "framework/popup/popup_manager.h"
#include "support/game/battle_game.h"
#include "support/game/bot/commands.h"
#include "support/game/editor_driving.h"
#include "support/game/hand_follower.h"
#include "support/game/server_commands.h"
#include "support/script.h"

using namespace redoubt;

namespace {

// Unwraps the result of a lookup, or throws with the option's name and the offending text, so a
// misspelt value is not silently replaced by a default.
template <class T>
T Require(std::optional<T> value, const char* option, const std::string& text) {
    if (!value) Fail("{} cannot be \"{}\"", option, text);
    return *value;
}

// The callbacks write through a reference while the command line is parsed, so options has to
// outlive the parsing. An option that is not given keeps its default from DriverOptions.
void AddDriverOptions(CLI::App& app, DriverOptions& options) {
    using Argument = const std::string&;
    app.add_option("--data-dir", options.dataFolder, "Holds the player's data (default: a new, temporary folder)");
    app.add_option("--seed", options.seed, "Of all randomness");
    app.add_option_function<std::string>(
        "--size", [&](Argument text) { options.size = Require(ParseWindowSize(text), "--size", text); },
        "Of the screen (default: 1920x1080)");
    app.add_option_function<std::string>(
        "--now",
        [&](Argument text) {
            // The driver's clock counts Unix seconds, so a time given in another zone is brought
            // to UTC first.
            options.now = static_cast<double>(DateTime::Parse(text).ToUniversalTime().ToUnixSeconds());
        },
        "The clock at the start (default: 2027-01-04T12:00:00Z)");
    app.add_option_function<std::string>(
        "--language",
        [&](Argument text) { options.language = Require(FindEnum<SystemLanguage>(text), "--language", text); },
        "Of the device (default: English)");
}

void Play(std::istream& lines, const DriverOptions& options, const GameOptions& gameOptions, Tutorials tutorials) {
    // The commands hold references to the game, which is declared before the script and so
    // outlives it.
    GameDriver game(options, gameOptions, tutorials);
    Script script(game, std::cout);
    script.Add("tap-cell COL ROW", [&game](ScriptArguments& arguments) {
        // Read in a statement of its own, because C++ leaves open in which order a call's
        // arguments are evaluated: two reads inside the call could swap column and row.
        const int column = arguments.Integer();
        game.TapCell(column, arguments.Integer());
    });
    script.Add("battle MODE STAGE", [&](ScriptArguments& arguments) {
        const std::string mode = arguments.Word();
        EnterBattle(game, Require(FindEnum<GameModeType>(mode), "MODE", mode), arguments.Integer());
    });
    script.Add("enter NAME TEXT", [&game](ScriptArguments& arguments) {
        const std::string field = arguments.Word();
        EnterText(game, field, arguments.Rest());
    });
    script.Add("follow-hand [STEPS]", [&game](ScriptArguments& arguments) {
        FollowHand(game, static_cast<int>(arguments.Number(everyStep)));
    });
    script.Add("dismiss", [&game](ScriptArguments&) {
        // Presses OK where that button can be tapped and Escape otherwise, a second apart. If a
        // dialog is still open after 20 tries it gives up, so dialogs that reopen each other
        // cannot hang the script.
        for (int dialogs = 0; PopupManager::countListPopupOpen() > 0; ++dialogs) {
            if (dialogs == 20) Fail("the dialogs keep coming");
            game.CanTap("PopupYesNoOk/btnOk") ? game.Tap("PopupYesNoOk/btnOk") : game.PressKey("Escape");
            game.Wait(1);
        }
    });
    script.Add("await-hand", [&game](ScriptArguments&) {
        if (!AwaitHand(game)) Fail("no tutorial step will point at anything here");
    });
    script.Add("leave", [&game](ScriptArguments&) { game.ReturnToMenu(); });
    AddServerCommands(script, game);
    AddBotCommands(script, game, std::cout);
    if (gameOptions.editor) AddEditorCommands(script, game);
    script.Run(lines);
    // Passed over when a command throws; the game then ends through its destructor alone.
    game.Close();
}

}  // namespace

// The try covers the whole body, so the locals, and the game with them, are already destroyed when
// the handler prints its message.
int main(int argc, char** argv) try {
    DriverOptions options;
    GameOptions game{.contentFolder = REDOUBT_CONTENT_DIR};
    std::string scriptFile;
    bool skipTutorials = false;

    CLI::App app(
        "Plays Redoubt from a script, with no display and on a virtual clock. The line \"help\" lists the commands.");
    AddDriverOptions(app, options);
    app.add_option("--server", game.serverUrl, "The game server's address, or \"local\" (default: offline)");
    app.add_option("--server-key", game.serverKeyFile, "That server's key.json (default: the settings' key)");
    app.add_flag("--dev", game.developer, "With the developer tools");
    app.add_flag("--skip-tutorials", skipTutorials, "Marks every tutorial as done");
    app.add_flag("--editor", game.editor, "Starts the map editor");
    app.add_option("--project", game.projectFolder, "The editor's folder (default: a copy of the game's maps)");
    app.add_flag("--live-preview", game.livePreview, "With --editor: the preview that follows an editor");
    app.add_option("script", scriptFile, "A file of commands, or - for standard input")->required();
    // On --help or a faulty command line the macro itself returns from main. The callbacks set up
    // above run in here.
    CLI11_PARSE(app, argc, argv);

    std::ifstream file;
    if (scriptFile != "-") file.open(scriptFile);
    // With "-" nothing is opened, and a stream that was never opened does not count as failed, so
    // this catches only a file that would not open. It is checked before the game starts.
    if (!file) Fail("cannot read {}", scriptFile);
    Play(file.is_open() ? file : std::cin, options, game, skipTutorials ? Tutorials::skipped : Tutorials::shown);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "redoubt-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
