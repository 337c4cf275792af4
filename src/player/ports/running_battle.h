#pragma once

#include "config/enums/abilities.h"
#include "config/enums/modes.h"
#include "engine/core/observable.h"
#include "framework/common/encrypt_int.h"

namespace redoubt {

/// The battle in progress, as the ability stock sees it. As it stands: no battle.
class RunningBattlePort {
public:
    virtual ~RunningBattlePort() = default;

    /// Normal while no battle is running.
    virtual GameModeType GameMode() const { return GameModeType::normal; }

    /// A random-mode battle has a stock of its own, which is never saved. This is its counter for the ability, created
    /// at 0 when missing; null exactly when no random-mode battle is running.
    virtual Observable<EncryptInt>* GetItemAbility(AbilityIndex) { return nullptr; }

    /// Items of the player's own stock were used: the battle counts them, in all and for its best-wave record.
    virtual void AddAbilityUsed(AbilityIndex, int /*count*/) {}
    virtual void RecordWaveHighAbilityUsed(AbilityIndex, int /*count*/) {}
};

}  // namespace redoubt
