#pragma once

#include "config/enums/skill_cards.h"
#include "engine/core/ordered_map.h"
#include "player/models/base_player_model.h"

namespace redoubt {

struct SkillCardItem {
    Observable<bool> isUnlockRx;
    Observable<int> lvRx;  ///< 0 = not bought.

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(SkillCardItem, (), (isUnlockRx, lvRx))

/// The player's skill cards. Once loaded, it has a record for every card of the table.
class SkillCardModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "SkillCardModel";

    OrderedMap<SkillCardIndex, SkillCardItem> dSkillCardItems;

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelInitializing() override;
    void OnModelLoaded() override;
};
BOOST_DESCRIBE_STRUCT(SkillCardModel, (), (dSkillCardItems))

}  // namespace redoubt
