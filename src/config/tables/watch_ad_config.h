#pragma once

#include <string>

#include "config/base_config.h"
#include "config/enums/screens.h"

namespace redoubt {

/// A button that is followed by an interstitial ad.
struct WatchAdConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    std::string index;
    LocationUI location{};
    ActionClick action{};
};

class WatchAdConfig : public BaseConfig<WatchAdConfigItem> {
public:
    bool IsHaveWatchAd(LocationUI location, ActionClick action) const;
};

}  // namespace redoubt
