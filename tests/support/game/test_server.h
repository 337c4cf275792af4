#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/start_game.h"
#include "engine/net/http.h"
#include "online/standins/local_server.h"

namespace redoubt {

/// The real server process, which a test can steer. All but the constructor, `Joined` and `Stop` need a running engine.
///
///     GameDriver game({}, {.serverUrl = "local"});
///     game.Server().Refuse("game/get", -21);
class TestServer {
public:
    /// What becomes of the next requests for an action.
    struct Fault {
        /// As in the address ("user/info", "ts"), or "*" for any.
        std::string action;
        /// In the place of the true answer. Without it the request is carried out, however late.
        std::optional<std::string> body{};
        int httpStatus = 200;
        int delayMs = 0;
        int times = 1;
        /// So many pass first.
        int skip = 0;
    };

    explicit TestServer(const std::filesystem::path& folder, int promotionRate = 0);

    /// The options of a game that talks to this server. Several games may, one after the other.
    GameOptions Joined(GameOptions game = {}) const;
    /// Sets the server's clock to the engine's, and keeps it there for as long as this engine runs.
    void FollowClock();

    void Ban(const std::string& userId, double days = 365);
    void Inject(const Fault& fault);
    /// Answers the next requests with this result code.
    void Refuse(const std::string& action, int resultCode, int times = 1);
    void Stop() { process.reset(); }
    /// On the same port and data. Logins survive it, faults do not.
    void Restart();

private:
    void Post(const std::string& hook, const HttpFields& form) const;

    LocalServerOptions options;
    std::optional<LocalServer> process;
    std::string url;
};

}  // namespace redoubt
