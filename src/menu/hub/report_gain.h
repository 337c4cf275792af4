#pragma once

#include <string>

namespace redoubt {

/// Where a reward came from, in the words that analytics know.
struct GainSource {
    std::string reason, reasonDetail;
    /// Whether its gold counts as free or as bought.
    bool isFree = true;
    std::string adId{};
};

/// Tells analytics of a reward of gold or of an ability. Any other item goes unreported.
void ReportGain(const std::string& item, int count, const GainSource& source);

}  // namespace redoubt
