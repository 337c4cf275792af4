#pragma once

namespace redoubt {

class GameDriver;
class Script;

/// Gives a script the command "slow ACTION SECONDS": the local server holds back its next answer to that action (as in
/// the address, "game/get") so long, and the frames go on meanwhile, so that a shot shows what the player sees while
/// the game waits.
void AddServerCommands(Script& script, GameDriver& game);

}  // namespace redoubt
