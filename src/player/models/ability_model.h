/*
 * Holds the player's ability levels and consumable counts in one model, with small records for the
 * abilities that have levels. Each type names its fields twice, in ReadOrWrite for the file and in
 * BOOST_DESCRIBE_STRUCT for the cloud copy, so a new field has to be entered in both.
 */
#pragma once

#include "framework/common/encrypt_int.h"
#include "player/models/base_player_model.h"

namespace redoubt {

// The teleport has a single upgradable stat. The record checks a version of its own, separate from
// that of AbilityModel.
struct AbilityTeleport {
    Observable<int> levelDurationRx;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(AbilityTeleport, (), (levelDurationRx))

/// The upgrade levels of the mine, or of the sonic strike.
struct AbilityMine {
    Observable<int> lvDamageRx;
    Observable<int> lvRangeRx;

    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int version);
};
BOOST_DESCRIBE_STRUCT(AbilityMine, (), (lvDamageRx, lvRangeRx))

/// The levels of the upgradable abilities and the stock of the consumable ones.
class AbilityModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "AbilityModel";

    AbilityTeleport abilityTeleport;
    AbilityMine abilityMine;
    // Shares its record type with the mine, so a field added to AbilityMine changes the stored
    // form of both.
    AbilityMine abilitySonicStrike;

    // The counts are held as EncryptInt, unlike the plain levels above. The explicit 0 is what
    // remains when a file is older than the field.
    Observable<EncryptInt> abilityEmpBombCount{0};
    Observable<EncryptInt> abilityGasCount{0};
    Observable<EncryptInt> abilityHammerCount{0};
    Observable<EncryptInt> abilityChangeTowerCount{0};
    Observable<EncryptInt> abilityHeroCount{0};
    Observable<EncryptInt> abilityMoveTowerCount{0};
    Observable<EncryptInt> abilityBarricadeCount{0};
    Observable<EncryptInt> abilityBalloonCount{0};
    Observable<EncryptInt> abilityTempestCount{0};

    // Only part of the layout.
    Observable<EncryptInt> abilityFirewallCount{0};
    Observable<EncryptInt> abilityFreezeCount{0};

    // Has to rise with each group of fields added to ReadOrWrite. At 6, a file marked 7 is refused
    // with InvalidModelVersion.
    int ModelVersion() const override { return 6; }
    void ReadOrWrite(IFileStream& stream, int version) override;
};
BOOST_DESCRIBE_STRUCT(AbilityModel, (),
                      (abilityTeleport, abilityMine, abilitySonicStrike, abilityEmpBombCount, abilityGasCount,
                       abilityHammerCount, abilityChangeTowerCount, abilityHeroCount, abilityMoveTowerCount,
                       abilityBarricadeCount, abilityBalloonCount, abilityTempestCount, abilityFirewallCount,
                       abilityFreezeCount))

}  // namespace redoubt
