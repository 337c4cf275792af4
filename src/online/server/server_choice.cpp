/*
 * Picks the server for the run: the settings' host, a given address, or a local server started
 * here. The result goes into the global `ServerAPIConfig::endpoint`, which every later
 * `ServerAPIConfig::instance()` lays over the settings, so requests sent before the choice do not
 * follow it.
 */
#include "online/server/server_choice.h"

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/platform/application.h"
#include "framework/json/json.h"
#include "online/server/server_api_config.h"
#include "online/standins/stand_in_config.h"

namespace redoubt {

// `host` is left out because it comes from the url; a key file supplies the key and the vector.
BOOST_DESCRIBE_STRUCT(ServerEndpoint, (), (auth_key, auth_iv))

namespace {

// Holds the server beyond the function that starts it, as the endpoint carries just its address
// and keys.
Global<std::optional<LocalServer>> localServer;

ServerEndpoint StartLocalServer() {
    try {
        const LocalServer& server = localServer->emplace(LocalServerFromSettings(Application::DataFolder() / "server"));
        return {server.Url(), server.AuthKey(), server.AuthIv()};
    } catch (const std::exception& error) {
        Log::Error("[server] playing offline: {}", error.what());
        // An endpoint with an empty host differs from no endpoint: it overrides the settings'
        // hosts, so the game stays offline.
        return {};
    }
}

ServerEndpoint EndpointAt(const std::string& url, const std::filesystem::path& keyFile) {
    // Requests add their own slash, so all slashes at the end are cut: `host//` becomes `host`.
    // For an empty url `find_last_not_of` gives npos, and npos + 1 wraps to 0, which leaves the
    // host empty.
    ServerEndpoint endpoint{.host = url.substr(0, url.find_last_not_of('/') + 1)};
    if (!keyFile.empty()) StaticUtils::JsonPopulateAndClear(AsText(ReadWholeFile(keyFile)), endpoint);
    return endpoint;
}

}  // namespace

void ChooseServer(const std::string& url, const std::filesystem::path& keyFile) {
    // Returns without touching `endpoint`, so the settings' own hosts and keys hold.
    if (url == ServerName::automatic && !ServerAPIConfig::instance().host().empty()) return;
    const bool isLocal = url == ServerName::automatic || url == ServerName::local;
    *ServerAPIConfig::endpoint = isLocal ? StartLocalServer() : EndpointAt(url, keyFile);
}

LocalServerOptions LocalServerFromSettings(std::filesystem::path folder) {
    const ServerAPIConfig config = ServerAPIConfig::instance();
    LocalServerOptions options{.folder = std::move(folder),
                               .gameCode = config.gameCode,
                               .appId = Application::Identifier(),
                               .promotionRate = StandInConfig::instance().promotionRate};
    for (const auto& [type, id] : config.environment().leaderboardCfg) {
        const bool isRandom = GetGameModeType(type) == GameModeType::random;
        // Boards of the random mode start at its first day, boards of every other mode at that of
        // the infinite mode.
        options.boards[id] = (isRandom ? config.GetStartRandomMode() : config.GetStartInfiniteMode()).ToUnixSeconds();
    }
    return options;
}

}  // namespace redoubt
