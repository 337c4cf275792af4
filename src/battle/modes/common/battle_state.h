#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "config/enums/abilities.h"
#include "config/enums/modes.h"
#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "engine/core/observable_list.h"
#include "framework/common/encrypt_int.h"

namespace redoubt {

/// The values of a battle that its units read and its interface shows.
struct BattleState {
    /// The stage, or the map of an endless mode. The menu sets it before it loads a battle scene.
    inline static Global<int> stage{-1};

    explicit BattleState(GameModeType gameModeType) : gameModeType(gameModeType) {}

    void InitCurrency(std::int64_t value) { SetCurrency(value); }
    void SetCurrency(std::int64_t value) { currency.Set(value); }
    void AddCurrency(std::int64_t value) { currency.Add(value); }
    /// The caller has checked that there is enough.
    void SubCurrency(std::int64_t value) { currency.Add(-value); }

    bool isEnableAir() const { return isEnableAirRx.Get(); }
    void SetActiveOpenPopup(bool open) { isOpepPopup.Set(open); }
    /// Counts items spent from the player's stock, for as long as the scene lives. The air twins are not counted.
    void AddAbilityUsed(AbilityIndex ability, int count);

    const GameModeType gameModeType;
    Observable<EncryptLong> currency{1000};
    /// Shared by all the townhalls of a map.
    Observable<EncryptInt> hpMainBase{0};
    int maxHpMainBase = 0;

    /// The HUD turns these two into the game's time scale.
    Observable<SpeedUpType> speedUp{SpeedUpType::normal};
    Observable<bool> isPause;
    Observable<ZoomInCamType> zoomInCamType{ZoomInCamType::level1};
    /// The camera stands still while a dialog is open.
    Observable<bool> isOpepPopup;
    /// Taps and abilities aim at the airways instead of the ground.
    Observable<bool> isEnableAirRx;

    ObservableList<AdBuffType> buffActivatingRx;
    /// The gifts of currency for an ad that this run has left.
    Observable<int> amountReceviedGold;

    /// Real seconds since the scene began; a restart does not reset it.
    float playTime = 0;
    /// Names this run in analytics.
    std::string u_play_id;
    std::map<AbilityIndex, int> abilitiesUsed;
};

}  // namespace redoubt
