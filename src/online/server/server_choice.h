#pragma once

#include <filesystem>
#include <string>

#include "online/standins/local_server.h"

namespace redoubt {

/// What may stand in the place of a server's address. The empty text means offline.
namespace ServerName {
/// One of our own, which keeps its data in the player's data folder and ends with the engine.
inline constexpr const char* local = "local";
/// The settings' host, or the local server if they name none.
inline constexpr const char* automatic = "auto";
}  // namespace ServerName

/// Decides which server this run talks to. `keyFile` is the key.json of the server at an address; without it the
/// settings' key holds. A local server that does not start is logged, and the game stays offline.
void ChooseServer(const std::string& url, const std::filesystem::path& keyFile = {});

/// For a local server that agrees with the settings on the game's code, its boards and their seasons.
LocalServerOptions LocalServerFromSettings(std::filesystem::path folder);

}  // namespace redoubt
