/*
 * Moves the stage records to and from a save, with one function per type that hands over the
 * fields in a fixed order, so that order is the layout of the save. Each function first passes the
 * version to CheckModelVersion, and a field that came later is handled only from its own version
 * on.
 */
#include "player/models/stage_model.h"

#include "framework/stream/file_stream.h"

namespace redoubt {

void TimeVictoryWithStar::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("TimeVictoryWithStar", version, ModelVersion());
    stream.ReadOrWrite(timePlay);
}

void StageItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("StageItem", version, ModelVersion());
    stream.ReadOrWrite(amountStar);
    // A version 1 record ends after the stars, so reading one leaves this list as it was.
    if (version >= 2) stream.ReadOrWrite(timeVictoryWithStar);
}

void RecordAbility::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("RecordAbility", version, ModelVersion());
    stream.ReadOrWrite(abilityType, countUsed);
}

void RecordHighestWaveInfinite::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("RecordHighestWaveInfinite", version, ModelVersion());
    stream.ReadOrWrite(leaderboardType, waveHigh, recordAbilities, roundLeaderboard);
}

void StageRandomItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("StageRandomItem", version, ModelVersion());
    stream.ReadOrWrite(stage, lStageLogged);
}

void StageModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(lStage);
    if (version >= 2) stream.ReadOrWrite(recordHighestWaveInfinites);
    if (version >= 3) stream.ReadOrWrite(waveRandomModeComplete);
    if (version >= 4) stream.ReadOrWrite(lStageRandom);
}

void StageModel::OnModelInitializing() {
    // Index 0 is stage 1, so a new player starts with the first stage already reached.
    lStage.Add(std::make_shared<StageItem>());
}

}  // namespace redoubt
