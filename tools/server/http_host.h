#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>

#include "game_api.h"
#include "promotion.h"

namespace redoubt::server {

/// Serves the game's actions, the time and the promotion lists on the loopback address.
class HttpHost {
public:
    HttpHost(GameApi& api, Promotion promotion);

    /// Adds the posts by which a test steers the server:
    /// `test/ban` (user_id, until), `test/clock` (now), and `test/fault` (action or "*", times, and any of skip,
    /// delay_ms, status, body), which lets `skip` requests pass and spoils the next `times`.
    void AddTestHooks();
    /// Port 0 takes a free one. Returns the base address.
    std::string Bind(int port);
    void Run() { http.listen_after_bind(); }

private:
    struct Fault {
        std::int64_t skip = 0;
        std::int64_t times = 0;
        std::int64_t delayMs = 0;
        int status = 200;
        std::optional<std::string> body;
    };

    void OnPost(const std::string& path,
                std::function<void(const std::string& action, const Form&, httplib::Response&)> handle);
    /// True when the fault has answered.
    bool ApplyFault(const std::string& action, httplib::Response& response);

    GameApi& api;
    Promotion promotion;
    httplib::Server http;
    std::string baseUrl;
    /// Guards `api` and `faults`.
    std::mutex mutex;
    std::map<std::string, Fault> faults;
};

}  // namespace redoubt::server
