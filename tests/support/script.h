#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace redoubt {

class Driver;

/// What follows the command on a line, taken from the front. Whatever is missing or malformed throws.
class ScriptArguments {
public:
    explicit ScriptArguments(std::string_view text) : remaining(text) {}

    std::string Word();
    /// All that is left, which may be nothing.
    std::string Rest();
    /// All that is left, which must be something.
    std::string Phrase();
    double Number(std::optional<double> fallback = {});
    int Integer();
    /// Given as in a screenshot, from the top left; returned as the engine has it.
    Vec2 Point();

private:
    std::string_view remaining;
};

/// Plays a text of commands, one to a line. Empty lines and those that begin with # are skipped.
class Script {
public:
    using Command = std::function<void(ScriptArguments&)>;

    /// What commands print goes to `out`.
    Script(Driver& driver, std::ostream& out);

    /// `usage` is the command's name, then its arguments: "tap NAME".
    void Add(const std::string& usage, Command command);
    /// Stops at the first line that fails, and throws an error that names it.
    void Run(std::istream& lines);

private:
    struct Entry {
        std::string usage;
        Command run;
    };

    void RunLine(std::string_view line);

    std::map<std::string, Entry> commands;
};

}  // namespace redoubt
