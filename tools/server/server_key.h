#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace redoubt::server {

/// The key and vector under which a client enciphers the time, to show that it is one of ours.
struct ServerKey {
    /// Makes the file at the first run, readable by its owner alone.
    static ServerKey LoadOrCreate(const std::filesystem::path& file);

    bool Accepts(std::string_view authCode) const;

    Bytes key;
    Bytes iv;
};

std::string RandomToken();
/// What the database keeps in place of a token.
std::string Digest(std::string_view token);

}  // namespace redoubt::server
