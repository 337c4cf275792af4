#pragma once

#include <array>
#include <cstdint>

#include "config/base_config.h"
#include "config/enums/modes.h"
#include "config/enums/objects.h"

namespace redoubt {

/// One stage of the campaign, or one map of an endless mode.
struct StageConfigItem : BaseConfigItem {
    static constexpr int FIRST_CLEAR_REWARD_COUNT = 6;
    static constexpr int TURRET_USED_COUNT = 15;

    struct FirstClearReward {
        ObjectIndex objectIndex{};
        int count = 0;
    };

    void ReadOrWrite(IFileStream& stream) override;

    bool IsEnable() const { return output_csv_data == OutputCsvData::output; }
    /// Whether the stage allows that turret level, or any level of that kind.
    bool IsHasTurret(ObjectIndex turret) const;
    bool IsHasObjectType(ObjectType type) const;
    const std::vector<FirstClearReward>& GetFirstClearRewards() const { return firstClearRewards; }

    int stage = 0;
    GameModeType gameMode{};
    /// The campaign stage that an infinite map recalls, or 0.
    int stage_reused = 0;
    std::int64_t combat_currency_received_init = 0;
    double level_complete_reward = 0;
    double health_bouns_reward = 0;
    std::array<FirstClearReward, FIRST_CLEAR_REWARD_COUNT> first_clear_reward;
    std::array<ObjectIndex, TURRET_USED_COUNT> turret_useds{};
    OutputCsvData output_csv_data{};

    /// The reward slots that name something.
    std::vector<FirstClearReward> firstClearRewards;
};

/// Every query sees only the enabled rows. Those that need a stage throw `std::out_of_range` without it.
class StageConfig : public BaseConfig<StageConfigItem> {
public:
    Rows GetAllStage(GameModeType mode) const;
    const StageConfigItem* GetStage(GameModeType mode, int stage) const;
    /// The number of the mode's stages, which is the last one's number when there are no gaps.
    int GetMaxStage(GameModeType mode) const;
    int GetMinStage(GameModeType mode) const;

    bool IsHasTurret(GameModeType mode, int stage, ObjectIndex turret) const;
    bool IsHasObjectType(GameModeType mode, int stage, ObjectType type) const;
    /// The turrets that a stage allows and the one before it does not; none for stage 1.
    std::vector<ObjectIndex> GetUnlockTurret(GameModeType mode, int stage) const;

private:
    const StageConfigItem& RequireStage(GameModeType mode, int stage) const;
};

}  // namespace redoubt
