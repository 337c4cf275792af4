/*
 * Runs the server as a child process, joined to this one by a socket pair that serves as the
 * child's standard input and output. The constructor launches it, takes the first line it prints
 * as the URL, and then reads key.json, which must be in place by then. A failure at any of these
 * steps stops the child and is thrown on.
 */
#include "online/standins/local_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace redoubt {
namespace {

// Counted anew for each letter that ReadLine waits for, not for the line as a whole.
constexpr int startTimeoutMs = 20'000;

std::vector<std::string> CommandLine(const LocalServerOptions& options) {
    std::vector<std::string> words{Application::PackagedFolder().parent_path() / "redoubt-server", "--attached"};
    const auto add = [&](const char* name, const auto& value) {
        words.insert(words.end(), {name, fmt::to_string(value)});
    };
    add("--data-dir", options.folder.string());
    add("--game-code", options.gameCode);
    add("--app-id", options.appId);
    add("--promotion-rate", options.promotionRate);
    add("--port", options.port);
    for (const auto& [code, seasonStart] : options.boards) {
        // The flag is repeated for each board: a code "A" starting at 100 gives --board A 100.
        words.insert(words.end(), {"--board", code, std::to_string(seasonStart)});
    }
    if (options.testHooks) words.emplace_back("--test-hooks");
    return words;
}

std::string ReadLine(int descriptor) {
    std::string line;
    pollfd readable{descriptor, POLLIN, 0};
    // A timeout, an error or the end of the stream leaves the loop, and so ends in the failure
    // below.
    for (char letter = 0; poll(&readable, 1, startTimeoutMs) > 0 && read(descriptor, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    Fail("the local server did not start");
}

}  // namespace

LocalServer::LocalServer(const LocalServerOptions& options) {
    try {
        Launch(options);
        url = ReadLine(channel);
        const auto key = nlohmann::json::parse(std::ifstream(options.folder / "key.json"));
        authKey = key.at("auth_key");
        authIv = key.at("auth_iv");
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the child and the channel
        // are released here.
        Stop();
        throw;
    }
}

LocalServer::~LocalServer() {
    Stop();
}

void LocalServer::Launch(const LocalServerOptions& options) {
    std::vector<std::string> words = CommandLine(options);
    std::vector<char*> arguments;
    // These point into words, which must therefore stay unchanged until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) Fail("socketpair: {}", std::strerror(errno));
    channel = ends[0];

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDOUT_FILENO);
    pid_t started = 0;
    const int error = posix_spawn(&started, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // With our copy left open, the stream would not end when the server exits early, and ReadLine
    // would wait out its time.
    close(ends[1]);
    if (error != 0) Fail("cannot start {}: {}", words[0], std::strerror(error));
    process = started;
}

void LocalServer::Stop() {
    if (channel >= 0) close(channel);
    if (process == 0) return;
    kill(process, SIGTERM);
    // Collects the child, which would otherwise remain as a zombie.
    waitpid(process, nullptr, 0);
}

}  // namespace redoubt
