#pragma once

#include <functional>
#include <string>
#include "engine/core/task.h"
#include "player/ports/server_status.h"

namespace redoubt {

/// Runs `exchange` behind a notice that takes every tap and the back key, so that nothing that the player does can
/// come between its requests. The notice goes when it ends, as it fails or not: it waits no longer than the requests.
Task<> HoldTheScreen(std::function<Task<>()> exchange);

/// Holds the screen for `exchange`. If it fails, the player is told so with the text of `failureKey`. Yields whether
/// it succeeded.
Task<bool> WaitForServer(std::function<Task<>()> exchange, std::string failureKey);

/// Fails for a request that the server refuses.
Task<> Accepted(Task<ServerAPIResponseStatus> request);

}  // namespace redoubt
