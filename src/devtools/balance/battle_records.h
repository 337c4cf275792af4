#pragma once

#include <vector>

#include "battle/modes/common/battle_tools.h"
#include "devtools/balance/balance_log.h"

namespace redoubt {

/// Notes each wave that a campaign battle clears or loses, and hands them to the balance log when the run ends.
/// A wave that is left half played is no play, and a run that is restarted before its end leaves nothing.
class BattleRecords final : public BalanceLogPort {
public:
    void StartLogData() override;
    void AddHpDeducted() override { ++CurrentPlay().HpDeducted; }
    void AddAmountAd(int amount) override { CurrentPlay().amountWatchAd += amount; }
    void SetHaveValue() override;
    void AddLogData() override;

private:
    static bool IsAddLogBalance();
    LogDataGameplayItem& CurrentPlay();

    std::vector<LogDataGamePlay> logDataGamePlays;
    LogDataGameplayItem play;
    int playedWave = 0;
    bool isWon = false;
};

}  // namespace redoubt
