/*
 * Defines the file layout of the ability levels and counts. One list of fields serves both reading
 * and writing, so its order is the format, and the version is checked before a field is touched.
 */
#include "player/models/ability_model.h"

#include "framework/stream/file_stream.h"

namespace redoubt {

void AbilityTeleport::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("AbilityTeleport", version, ModelVersion());
    stream.ReadOrWrite(levelDurationRx);
}

void AbilityMine::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("AbilityMine", version, ModelVersion());
    stream.ReadOrWrite(lvDamageRx, lvRangeRx);
}

void AbilityModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    // A version 3 file ends after abilityMoveTowerCount. Reading it leaves the barricade, balloon,
    // tempest and sonic strike fields as they were, which in a new model is their default.
    stream.ReadOrWrite(abilityTeleport, abilityMine, abilityEmpBombCount, abilityGasCount);
    if (version >= 2)
        stream.ReadOrWrite(abilityHammerCount, abilityFirewallCount, abilityFreezeCount, abilityChangeTowerCount,
                           abilityHeroCount);
    if (version >= 3) stream.ReadOrWrite(abilityMoveTowerCount);
    if (version >= 4) stream.ReadOrWrite(abilityBarricadeCount);
    if (version >= 5) stream.ReadOrWrite(abilityBalloonCount, abilityTempestCount);
    if (version >= 6) stream.ReadOrWrite(abilitySonicStrike);
}

}  // namespace redoubt
