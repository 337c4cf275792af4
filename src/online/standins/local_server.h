#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace redoubt {

struct LocalServerOptions {
    std::filesystem::path folder;
    std::string gameCode;
    /// Each leaderboard's code, with the Unix time at which its season starts.
    std::map<std::string, std::int64_t> boards;
    std::string appId;
    int promotionRate = 0;
    /// 0 takes a free one.
    int port = 0;
    /// Opens the `test/` actions; see `HttpHost::AddTestHooks`.
    bool testHooks = false;
};

/// A running `redoubt-server`, started from beside this program. It ends with this object or with this process.
class LocalServer {
public:
    /// Returns once the server takes requests. Throws if it does not come up.
    explicit LocalServer(const LocalServerOptions& options);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// Scheme, host and port, with no slash after them.
    const std::string& Url() const { return url; }
    /// In Base64, as the settings hold those of a remote server.
    const std::string& AuthKey() const { return authKey; }
    const std::string& AuthIv() const { return authIv; }

private:
    void Launch(const LocalServerOptions& options);
    void Stop();

    int process = 0;
    /// Our end of the server's standard input and output.
    int channel = -1;
    std::string url;
    std::string authKey;
    std::string authIv;
};

}  // namespace redoubt
