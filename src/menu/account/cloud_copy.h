#pragma once

#include <string>
#include "engine/core/ordered_map.h"
#include "engine/core/task.h"

namespace redoubt {

/// What the server holds of the logged-in player.
struct CloudCopy {
    /// Fails unless the server answers both requests: no failure reads as an empty copy.
    static Task<CloudCopy> Download();

    bool IsEmpty() const { return models.empty(); }
    /// Takes the place of the local saves, but for how this device's last login went; the game must then reload. A
    /// damaged copy throws and changes nothing.
    void Apply() const;

    /// JSON texts by class name.
    OrderedMap<std::string, std::string> models;
    OrderedMap<std::string, std::int64_t> currencies;
};

/// Sends the local saves behind the waiting notice, and tells the player of a failure. Yields whether they arrived.
Task<bool> SaveToCloud();

Task<> ReloadNextFrame();

}  // namespace redoubt
