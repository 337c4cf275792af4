#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace redoubt {

/// Where a stand-in leaves what a real service would be sent: a file of JSON lines in the player's data folder.
/// A full one takes the place of its predecessor, so two files are all that ever gather. A failure is only logged.
class Journal {
public:
    static constexpr std::uintmax_t capacity = 256 * 1024;

    explicit Journal(std::string name) : name(std::move(name)) {}

    std::filesystem::path Path() const;
    void Append(const nlohmann::ordered_json& entry) const;
    void Clear() const;

private:
    std::string name;
};

}  // namespace redoubt
