#pragma once

#include "config/enums/modes.h"
#include "engine/core/ordered_map.h"
#include "player/models/base_player_model.h"

namespace redoubt {

struct AdBuffModelItem {
    Observable<int> count;       ///< Held and not yet used.
    Observable<int> limitCount;  ///< How many more ads may give.

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(AdBuffModelItem, (), (count, limitCount))

/// The battle buffs that the player has earned by watching ads.
class BuffModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "BuffModel";

    OrderedMap<AdBuffType, AdBuffModelItem> dicAdBuff;
    Observable<int> combatSpeedCount;  ///< Only part of the layout.

    /// Adds the record when it is missing.
    AdBuffModelItem& GetAdBuff(AdBuffType type) { return dicAdBuff[type]; }

    int ModelVersion() const override { return 1; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelInitializing() override;
};
BOOST_DESCRIBE_STRUCT(BuffModel, (), (dicAdBuff, combatSpeedCount))

}  // namespace redoubt
