/*
 * Defines two separate mission tables: one searched by index or by category and mission, the
 * other, for the random mode, by index alone. Lookups of one mission return a pointer, which the
 * caller must check before use.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/base_config.h"
#include "config/enums/missions.h"

namespace redoubt {

struct MissionConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    /// The goal that progress is compared with.
    int GetRequire() const { return play_count != 0 ? play_count : play_time; }

    std::string index;
    MissionCategoryType category{};
    MissionType mission{};
    // Comes first in GetRequire: with a `play_count` of 3 and a `play_time` of 600 the goal is 3,
    // and only a count of 0 makes it 600.
    int play_count = 0;
    int play_time = 0;
    ResetCycleType reset_cycle{};
    std::string reward_item;
    std::int64_t reward_count = 0;
};

class MissionConfig : public BaseConfig<MissionConfigItem> {
public:
    const MissionConfigItem* GetConfig(std::string_view index) const { return First(&MissionConfigItem::index, index); }
    const MissionConfigItem* GetConfig(MissionCategoryType category, MissionType mission) const;
    Rows GetConfigs(MissionCategoryType category) const;
    // The whole table by reference, without a filter.
    const std::vector<MissionConfigItem>& GetConfigs() const { return listConfigItems; }
};

/// A stop on the random mode's reward track, reached by completing wave `mission_count`.
struct MissionRandomModeConfigItem : BaseConfigItem {
    void ReadOrWrite(IFileStream& stream) override;

    std::string index;
    MissionType mission{};
    int mission_count = 0;
    // A stop carries two rewards, free and paid, each with its own item and count.
    std::string free_reward_item;
    int free_reward_item_count = 0;
    std::string paid_reward_item;
    int paid_reward_item_count = 0;
};

class MissionRandomModeConfig : public BaseConfig<MissionRandomModeConfigItem> {
public:
    const MissionRandomModeConfigItem* GetConfig(std::string_view index) const {
        return First(&MissionRandomModeConfigItem::index, index);
    }
};

}  // namespace redoubt
