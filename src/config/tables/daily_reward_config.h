/*
 * Keeps the login rewards as rows that pair a reward text with an amount, once for the free reward
 * and once for the ads one, and looks a row up by day.
 */
#pragma once

#include <string>

#include "config/base_config.h"

namespace redoubt {

/// One day of the login calendar, counted from 1.
struct DailyRewardConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    int day = 0;
    std::string daily_free_reward;
    int amount_free_value = 0;
    std::string daily_ads_reward;
    int amount_ads_value = 0;
};

class DailyRewardConfig : public BaseConfig<DailyRewardConfigItem> {
public:
    const DailyRewardConfigItem* GetDailyRewardConfig(int day) const { return First(&DailyRewardConfigItem::day, day); }
};

}  // namespace redoubt
