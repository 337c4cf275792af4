#pragma once

#include <filesystem>
#include <string>

namespace redoubt {

struct GameOptions {
    /// With the developers' tools.
    bool developer = false;
    /// Holds the sources, `tables` and `maps`, that those tools read.
    std::string contentFolder;
    /// The map editor in place of the game.
    bool editor = false;
    /// Holds the maps that the editor works on.
    std::string projectFolder;
    /// With `editor`: only the preview that follows an editor in another process.
    bool livePreview = false;
    /// An address or a `ServerName`; empty: offline.
    std::string serverUrl;
    /// The key of the server at that address; empty: the settings' key.
    std::filesystem::path serverKeyFile;
};

/// Connects the ports, lists the scenes and asks for the first, which comes with the next frame.
/// It needs a new `Engine`, and `Application::Info()` set.
void StartGame(const GameOptions& options);

/// Those of the running game.
const GameOptions& StartOptions();

}  // namespace redoubt
