#pragma once

namespace redoubt {

struct BattleState;

/// What the next revive of a run costs, and how many there are left.
class ReviveTerms {
public:
    explicit ReviveTerms(const BattleState& state) : state(state) {}

    bool IsUnlimitResurrect() const;
    bool IsMaxResurrected() const;
    /// In the player's gold; 0 on the first stages.
    int GetResurrectGold() const;
    bool IsEnoughGold() const;
    int GetAmountRevivesLeft() const;
    /// The larger of the two counts below.
    int GetAmountResurrect() const;

    int amountResurrectedGold = 0;
    /// Revives for an ad, which count against no limit.
    int amountWatchRecory = 0;

private:
    bool IsFreeStage() const;

    const BattleState& state;
};

}  // namespace redoubt
