#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace redoubt {

/// What the stand-ins say of the player and the device, from content/settings.
struct StandInConfig {
    /// Read once in a run; a test may then change it.
    static StandInConfig& instance();

    /// Who signs in. The same name is the same user on every data folder.
    std::string account;
    std::string countryCode;
    std::vector<std::string> installedPackages;
    /// Whether the player is asked for consent to ads.
    bool isEu = false;
    /// The share of starts, in percent, in which the local server offers its page of sample games.
    int promotionRate = 0;
};
BOOST_DESCRIBE_STRUCT(StandInConfig, (), (account, countryCode, installedPackages, isEu, promotionRate))

}  // namespace redoubt
