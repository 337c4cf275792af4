/*
 * Streams a daily reward row, with one field order for reading and writing alike.
 */
#include "config/tables/daily_reward_config.h"

namespace redoubt {

void DailyRewardConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(day, daily_free_reward, amount_free_value, daily_ads_reward, amount_ads_value);
}

}  // namespace redoubt
