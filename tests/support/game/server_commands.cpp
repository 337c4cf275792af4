/*
 * Adds a script command that delays one of the local server's answers, so that waiting screens can
 * be seen.
 */
#include "support/game/server_commands.h"

#include <cmath>

#include "engine/core/log.h"
#include "support/game/game_driver.h"
#include "support/script.h"

namespace redoubt {

void AddServerCommands(Script& script, GameDriver& game) {
    script.Add("slow ACTION SECONDS", [&game](ScriptArguments& arguments) {
        if (!game.HasServer()) Fail("only the local server (--server local) can be slowed");
        const std::string action = arguments.Word();
        const double seconds = arguments.Number();
        if (seconds < 0) Fail("an answer cannot come early");
        // Both arguments are read before this, so a malformed line leaves the server unchanged.
        // 0.25 seconds become 250 ms.
        game.Server().Inject({.action = action, .delayMs = static_cast<int>(std::lround(seconds * 1000))});
        game.SlowTheNetwork();
    });
}

}  // namespace redoubt
