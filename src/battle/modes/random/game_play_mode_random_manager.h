#pragma once

#include <string_view>

#include "battle/modes/endless/game_play_endless_manager.h"
#include "battle/modes/random/ability_stock.h"
#include "battle/modes/random/card_hand.h"

namespace redoubt {

/// The random mode: endless waves, fought with whatever the conveyor deals, the random box holds and the currency buys.
class GamePlayModeRandomManager final : public GamePlayEndlessManager, public CardHand, public AbilityStock {
public:
    static constexpr int COST_BUY_RANDOM_BOX_INIT = 1000;
    static constexpr int COST_BUY_RANDOM_BOX_ADD = 1000;

    /// Null unless the running battle is of this mode.
    static GamePlayModeRandomManager* Running();

    GamePlayModeRandomManager();

    void StartStage() override;
    void CompleteMoveTower(Vec2 pos, Vec2i cell, bool isUseCard) override;

    /// In the player's gold; nothing during a tutorial.
    int GetCurrencyBuyRandomBox() const;
    bool IsFreeRandomBox() const { return GetCurrencyBuyRandomBox() <= 0; }
    bool IsCanBuyRandomBox() const;
    /// Pays the price of this moment, then deals a whole new hand, card by card, and starts the button's cooldown.
    /// The caller has checked the gold. Does nothing while a box is being dealt. When the payment cannot be saved, as
    /// on a full disk, it throws before anything is dealt or paid.
    Task<> ActiveRandomBox(bool isFree);

    /// Keeps the week's best wave: the one being played with `isVictory`, else the one before.
    void SaveWaveClear(bool isVictory);
    /// "exit", "restart", "lose" or "draw". The last two also report the end of the play.
    void LogRamdomResult(std::string_view play_result);
    void LogDataFirebase(ResultPlayContentType result) override;
    std::string GetReasonLogFirebase() const override { return {}; }
    std::string GetReasonRessurectedMoneyUseLogFirebase() const override { return {}; }

    Observable<int>& waveCurrentRandom = waves.displayedWave;
    /// The boxes paid for in this run.
    int amountBuyRandomBox = 0;
    /// Shown at the end of a run, if there is any.
    int rewardGoldEndMode = 0;

private:
    void Start() override;
    void OnApplicationQuit() override { LogRamdomResult("draw"); }
    void OnAbilitySelected(AbilityIndex ability) override;
    bool IsAiming(AbilityIndex ability) const override;
    void StartWave() override;
    void Defeat() override;
    void StatResurrect() override;
    void NextLoopWave() override;
    void RecordRun() override { SaveWaveClear(false); }
    void RecordRunEnd() override;
    /// Grants, in the table's order, the free reward of every wave mission that the week's best has reached and
    /// that is not yet claimed.
    static void ClaimReachedWaveMissions();
    std::string SpawnLogHead(ObjectIndex unit) const override;

    /// Every few waves the player is given a gun.
    void SpawnSelectAtackTurret();

    Task<> DealRandomBox(bool isFree);
    /// Gives back the price of a box whose deal a restart cut short, as that box deals nothing.
    void RefundRandomBox();

    bool isDealingBox = false;
    int paidForDealtBox = 0;
};

/// For what exists only in the random mode. Throws in any other.
inline GamePlayModeRandomManager& RandomBattle() {
    return *Ref(GamePlayModeRandomManager::Running());
}

}  // namespace redoubt
