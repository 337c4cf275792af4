#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "battle/modes/common/ability_selection.h"
#include "battle/modes/common/battle_state.h"
#include "battle/modes/common/battle_tools.h"
#include "battle/modes/common/enemy_freeze.h"
#include "battle/modes/common/obstacle_target.h"
#include "battle/modes/common/revive_terms.h"
#include "battle/modes/common/turret_move.h"
#include "engine/core/task.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

enum class ResultPlayContentType;
struct EnemyConfigItem;
struct EnemyGroup;
struct PlayEndEvent;
struct StageConfigItem;

/// Runs one battle: starts the stage, plays its waves one after another, and tells when it is lost or all are cleared.
/// A mode says where the waves come from and what an ending brings.
///
/// This class is the flow alone. The battle's other concerns are its bases, which know nothing of waves; everything is
/// reached through `GamePlayManager::instance`.
class GamePlayManager : public SceneSingleton<GamePlayManager>,
                        public BattleState,
                        public BattleCheats,
                        public AbilitySelection,
                        public EnemyFreeze,
                        public ObstacleTarget,
                        public ReviveTerms,
                        public TurretMove {
public:
    using CountByUnit = std::map<ObjectIndex, int>;

    /// Clears the field, builds the map anew and sets wave 1. Whatever the last run was waiting for is cancelled.
    virtual void StartStage();
    /// As `StartStage`, once the mode has recorded the run that it ends.
    virtual Task<> RestartStage();
    /// The run is over, by victory, defeat or leaving.
    virtual void EndStage();

    /// Starts that wave of the table now, from its beginning.
    void SetWave(int wave);
    virtual void NextWave(int nextWave);
    /// The number that the player sees, which in an endless mode runs on past the table.
    virtual int GetWaveCurrent() const = 0;
    /// The enemies of this wave that have been neither killed nor let through.
    int remainEnemy() const;
    /// The player has yet to finish the tutorial of this mode's battles.
    bool IsBeingTaught() const;
    /// Known in the stage mode only; 0 for a kind that is not in this wave.
    int GetTotalAmountEnemy(ObjectIndex kind) const;
    /// A carrier has brought more.
    void AddAmountEnemy(int amount) { totalEnemyOnWave.Add(amount); }
    /// The speed at which that kind moves in this wave, for a carrier's troops.
    virtual double GetSpeedEnemy(const EnemyConfigItem& enemy) const = 0;

    void BeAttackMainBase();
    /// Pays for a killed enemy or a destroyed obstacle, and shows the amount there.
    void ReceviedObjectDestroy(Vec2 worldPos, std::int64_t value);
    void AddCoinEarn(std::int64_t value) { combatCoinEarn += value; }
    void SetupSpeedGame();

    /// Each gives the fallen base some life back and, a second later, plays the wave again. The one with gold pays
    /// first, and throws, with the battle as it was, when the payment cannot be saved.
    Task<> AfterResurrectWithGold();
    Task<> AfterResurrectWithWatchAd();

    /// Reports the end of a play to analytics.
    virtual void LogDataFirebase(ResultPlayContentType result) = 0;
    /// The reasons that analytics are given for a spent ability and for a paid revive.
    virtual std::string GetReasonLogFirebase() const = 0;
    virtual std::string GetReasonRessurectedMoneyUseLogFirebase() const = 0;
    /// The detail that goes with either: the stage, or an endless run's wave.
    std::string GetReasonDetail() const;
    virtual void RecordWaveHighAbilityUsed(AbilityIndex, int /*count*/) {}
    void AddAmountAd(int amount);

    // For the developers' tools.
    void ResetEnemyCfg() { SetEnemyCfg(); }
    virtual void SetWaveModeFromCheat(int /*wave*/) {}
    virtual void SetAmountEnemyFromCheat(std::map<int, CountByUnit> /*snapshots*/, CountByUnit /*counts*/,
                                         int /*amountLoop*/) {}
    /// Whether auto-play has another pass of an endless table to make.
    bool IsContinueValidate() const;

    /// The row of the table that is being played.
    Observable<int> waveCurrent;
    int maxWave = 0;
    Observable<int> totalEnemyOnWave;
    /// The spawner's next drawing order for each kind of this wave.
    CountByUnit dictAmountLayer;
    /// Every group of this wave has been handed to the spawner.
    bool isDoneSetWave = false;
    /// In game time.
    float timeFromStartWave = 0;
    /// The currency that kills and obstacles have paid.
    std::int64_t combatCoinEarn = 0;

protected:
    explicit GamePlayManager(GameModeType mode);

    void Start() override;
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationQuit();
    virtual void OnAbilitySelected(AbilityIndex ability);

    /// The wave's enemies come once the tutorial allows, and never within this call.
    virtual void StartWave();
    virtual void Defeat();
    /// A revive begins.
    virtual void StatResurrect() {}

    /// Finds the waves of `stage`.
    virtual void SetEnemyCfg() = 0;
    virtual void SetMaxWave() = 0;
    /// Counts the enemies of `waveCurrent`.
    virtual void SetInitWave() = 0;
    /// Hands the wave's groups to the spawner.
    virtual void SpawnEnemy() = 0;
    virtual void EndAllWave() = 0;
    /// Binds the HUD's wave text; called once.
    virtual void DisplayWave() = 0;
    /// How a group's line in the debug log begins.
    virtual std::string SpawnLogHead(ObjectIndex unit) const = 0;

    void SpawnGroup(const EnemyGroup& group) const;
    static const EnemyConfigItem& EnemyRow(ObjectIndex unit);
    const StageConfigItem& StageRow() const;
    void ReopenMenuOnThisMode() const;
    /// Sends the player's data to the cloud. It outlives the battle, and its failure is only logged.
    static Task<> UploadProgress();
    /// Runs one of the battle's own saves. One that fails, as on a full disk, does not stop the battle: what it could
    /// not write stays in memory for the next save that works, and the saves have told the player.
    static void SaveAndPlayOn(const std::function<void()>& save);
    /// Takes the price of what the battle sells for gold. One that cannot be saved is not taken, and throws with
    /// everything as it was; nothing to pay is never refused, as a free revive or the tutorial's box must go on.
    static void SpendGold(int price);
    /// The fields of a play's report that are the same in every mode.
    PlayEndEvent DescribePlayEnd(ResultPlayContentType result) const;
    /// Cancelled when the stage starts again.
    CancellationToken RunToken() const { return runWaits.Token(); }

    CountByUnit dictTotalEachEnemyOnWave;

private:
    void Update() override;

    void ResetRun();
    void ResetInterface();
    void ResetControls();
    void WatchRun();
    Task<> ReleaseWave();
    void ShowBannerWave() const;
    /// After each death.
    void TestWave();
    Task<> AfterResurrect(float rate, int extraCurrency);

    /// Only while this holds can a death clear the wave.
    bool isCanSetWave = false;
    int amountLoopWhenValidate = 0;
    /// These end the waits of the run, and of the wave, when another begins.
    CancellationSource runWaits;
    CancellationSource waveWaits;
    /// Those of one run.
    Subscriptions disposables;
};

inline bool IsRandomBattle() {
    return GamePlayManager::instance->gameModeType == GameModeType::random;
}

}  // namespace redoubt
