#pragma once

#include <functional>
#include <string>
#include "engine/core/task.h"
#include "player/ports/server_status.h"

namespace redoubt {

/// Runs `exchange` behind a notice that takes every tap, so that no purchase, battle or upload comes between its
/// requests. If it fails, the player is told so with the text of `failureKey`. Yields whether it succeeded.
Task<bool> WaitForServer(std::function<Task<>()> exchange, std::string failureKey);

/// Fails for a request that the server refuses.
Task<> Accepted(Task<ServerAPIResponseStatus> request);

}  // namespace redoubt
