#pragma once

#include "config/enums/objects.h"
#include "engine/core/ordered_map.h"
#include "player/models/base_player_model.h"

namespace redoubt {

/// One turret: whether it is owned, and the level of each stat (0 = not bought).
struct TowerItem {
    Observable<bool> isUnlockRx;
    Observable<int> lvDamageRx;
    Observable<int> lvRangeRx;
    Observable<int> lvFireRateRx;
    Observable<int> lvDamageAirRx;

    int ModelVersion() const { return 2; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(TowerItem, (), (isUnlockRx, lvDamageRx, lvRangeRx, lvFireRateRx, lvDamageAirRx))

/// The player's turrets. Once loaded, it has a record for every turret of the unlock table.
class TowerModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "TowerModel";

    OrderedMap<ObjectIndex, TowerItem> dTowerItems;

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelInitializing() override;
    void OnModelLoaded() override;
};
BOOST_DESCRIBE_STRUCT(TowerModel, (), (dTowerItems))

}  // namespace redoubt
