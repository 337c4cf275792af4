#pragma once

#include <string>

namespace redoubt {

struct GameOptions {
    /// With the developer tools.
    bool developer = false;
    /// The map editor in place of the game.
    bool editor = false;
    /// Empty: offline.
    std::string serverUrl;
};

/// Registers the scenes and templates, connects the ports and loads the first scene. The engine is running, and
/// `Application::Info()` has been filled in.
void StartGame(const GameOptions& options);

}  // namespace redoubt
