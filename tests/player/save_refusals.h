#pragma once

#include "framework/utils/files.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace redoubt {

/// Makes the next saves fail, and undoes that when it goes.
class Refusal {
public:
    virtual ~Refusal() = default;
};

/// No file may grow beyond a few bytes, as on a full disk.
class FullDisk final : public Refusal {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{16, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() override { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

/// The save folder, in which no new file can be made. Its permissions stop most users; for the superuser, whom they do
/// not stop, the name of one file's draft is taken as well, by a folder that is not empty and so outlives a cleanup:
/// then that file alone cannot be saved. Files beside the save folder are written as usual.
class ReadOnlyFolder final : public Refusal {
public:
    explicit ReadOnlyFolder(const std::string& file = "PlayerModels/CurrencyModel.bin")
        : draft(StaticUtils::GetAbsolutePath(fmt::format("{}.{}.tmp", file, getpid()))) {
        std::filesystem::create_directory(draft);
        StaticUtils::WriteTextFile((draft / "taken").string(), "", true);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    }
    ~ReadOnlyFolder() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        std::filesystem::remove_all(draft);
    }

private:
    std::filesystem::path folder = StaticUtils::GetAbsolutePath("PlayerModels");
    std::filesystem::path draft;
};

/// The two ways in which a purchase's saves fail: a full disk, which refuses its first file, and a refused gold file,
/// which comes after the purchase's other files have been written, so that those must be written back.
inline std::vector<std::function<std::unique_ptr<Refusal>()>> RefusalsOfAPurchase() {
    return {[] { return std::make_unique<FullDisk>(); },
            [] { return std::make_unique<ReadOnlyFolder>("PlayerModels/CurrencyModel.bin"); }};
}

/// Tries `attempt` under each of them in turn, and then `check` once that refusal has gone.
inline void UnderEachRefusalOfAPurchase(const std::function<void()>& attempt, const std::function<void()>& check) {
    const auto refusals = RefusalsOfAPurchase();
    for (std::size_t i = 0; i < refusals.size(); ++i) {
        SCOPED_TRACE(i);
        {
            const auto refusal = refusals[i]();
            attempt();
        }
        check();
    }
}

}  // namespace redoubt
