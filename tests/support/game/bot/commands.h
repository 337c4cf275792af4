#pragma once

#include <iosfwd>

namespace redoubt {

class GameDriver;
class Script;

/// Gives a script the commands "bot" and "campaign", which report to `out`.
void AddBotCommands(Script& script, GameDriver& game, std::ostream& out);

}  // namespace redoubt
