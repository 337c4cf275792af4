/*
 * Reads commands from text and carries them out on a driver. Run takes the lines one by one,
 * RunLine looks up the first word and hands the rest to the command, and ScriptArguments is used
 * up from the front as the command asks for its values. The constructor registers the general
 * commands, and others join through Add. They hold references to the driver, the output and the
 * script itself, so these must stay in place while commands can run.
 */
#include "support/script.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/platform/screen.h"
#include "support/driver.h"

namespace redoubt {
namespace {

template <class Number>
Number Parse(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: as an integer "12" passes, while "1.5" stops at the dot and
    // fails. Numbers out of range fail too.
    if (error != std::errc{} || end != word.data() + word.size()) Fail("\"{}\" is not a fitting number", word);
    return number;
}

}  // namespace

std::string ScriptArguments::Word() {
    remaining = Trim(remaining);
    if (remaining.empty()) Fail("an argument is missing");
    // Without a blank the search gives npos, and substr then takes everything that is left.
    const std::string_view word = remaining.substr(0, remaining.find_first_of(" \t"));
    remaining.remove_prefix(word.size());
    return std::string(word);
}

std::string ScriptArguments::Rest() {
    // Leaves nothing behind, which RunLine relies on when it looks for surplus arguments.
    return std::string(Trim(std::exchange(remaining, {})));
}

std::string ScriptArguments::Phrase() {
    if (Trim(remaining).empty()) Fail("an argument is missing");
    return Rest();
}

double ScriptArguments::Number(std::optional<double> fallback) {
    // The fallback serves only when nothing is left. A word that is there must be a number, even
    // if a fallback was given.
    return fallback && Trim(remaining).empty() ? *fallback : Parse<double>(Word());
}

int ScriptArguments::Integer() {
    return Parse<int>(Word());
}

Vec2 ScriptArguments::Point() {
    // Braces fix the order, so X is read before Y. The engine counts Y from the bottom: on a
    // screen 1080 high, 100 becomes 980.
    return {static_cast<float>(Number()), static_cast<float>(Screen::Height() - Number())};
}

Script::Script(Driver& driver, std::ostream& out) {
    using Arguments = ScriptArguments&;
    const auto addWait = [&](const std::string& usage, void (Driver::*until)(std::string_view, double)) {
        // The member pointer is captured by value, since the command runs long after this
        // constructor has returned.
        Add(usage, [&driver, until](Arguments a) {
            // The name is taken first and as a single word, so that what follows it can be the
            // optional time.
            const std::string name = a.Word();
            (driver.*until)(name, a.Number(Driver::DefaultPatience));
        });
    };
    Add("tap NAME", [&](Arguments a) { driver.Tap(a.Phrase()); });
    Add("tap-text TEXT", [&](Arguments a) { driver.TapText(a.Phrase()); });
    Add("tap-at X Y", [&](Arguments a) { driver.TapAt(a.Point()); });
    Add("move X Y", [&](Arguments a) { driver.MovePointer(a.Point()); });
    Add("drag X1 Y1 X2 Y2", [&](Arguments a) {
        const Vec2 from = a.Point();
        driver.Drag(from, a.Point());
    });
    Add("wheel N", [&](Arguments a) { driver.Wheel(static_cast<float>(a.Number())); });
    Add("key NAME", [&](Arguments a) { driver.PressKey(a.Word()); });
    Add("type TEXT", [&](Arguments a) { driver.Type(a.Phrase()); });
    Add("wait SECONDS", [&](Arguments a) { driver.Wait(a.Number()); });
    addWait("until NAME [SECONDS]", &Driver::Until);
    addWait("until-gone NAME [SECONDS]", &Driver::UntilGone);
    addWait("until-scene NAME [SECONDS]", &Driver::UntilScene);
    Add("expect TEXT", [&](Arguments a) { driver.Expect(a.Phrase()); });
    Add("tree [NAME]", [&](Arguments a) { out << driver.Tree(a.Rest()) << std::flush; });
    Add("overflows", [&](Arguments) {
        for (const std::string& line : driver.OverflowingTexts()) out << line << std::endl;
    });
    Add("shot FILE.png", [&](Arguments a) { driver.Shot(a.Phrase()); });
    Add("monkey N", [&](Arguments a) { driver.Monkey(a.Integer()); });
    Add("restart [SECONDS_LATER]", [&](Arguments a) { driver.Restart(a.Number(0)); });
    Add("device FOLDER", [&](Arguments a) { driver.RestartOn(a.Phrase()); });
    Add("help", [&](Arguments) {
        // Read when the command runs, so commands added later are listed too, sorted by name.
        for (const auto& [name, entry] : commands) out << entry.usage << std::endl;
    });
}

void Script::Add(const std::string& usage, Command command) {
    // The first word of the usage is the key: "tap NAME" is stored under "tap". Adding the same
    // name again replaces the earlier command.
    commands[ScriptArguments(usage).Word()] = {usage, std::move(command)};
}

void Script::Run(std::istream& lines) {
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        // Counts skipped lines too, so that the number in an error matches the text.
        ++number;
        const std::string_view line = Trim(text);
        try {
            if (!line.empty() && !line.starts_with('#')) RunLine(line);
        } catch (const std::exception& error) {
            Fail("line {} ({}): {}", number, line, error.what());
        }
    }
}

void Script::RunLine(std::string_view line) {
    ScriptArguments arguments(line);
    const auto command = commands.find(arguments.Word());
    if (command == commands.end()) Fail("there is no such command; \"help\" lists them");
    command->second.run(arguments);
    // Only the command knows how many arguments it takes, so this comes after it has run: "tap-at
    // 1 2 3" taps first and fails then.
    if (!arguments.Rest().empty()) Fail("too many arguments for {}", command->second.usage);
}

}  // namespace redoubt
