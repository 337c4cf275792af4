/*
 * Fills three cheat tabs for the running battle, reached through GamePlayManager::instance. Each
 * Start adds rows or buttons whose callbacks change the battle at once: its currency, wave and
 * base life, the card weights of the random mode, or its obstacles and buffs. Two ways lead to a
 * later wave: a plain jump, and one that first pays what the waves before it would have brought.
 * Waves and rewards come from the config tables, and the limits of the wave inputs follow the game
 * mode.
 */
#include "devtools/cheats/battle_tabs.h"

#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "config/config_manager.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/row_tools.h"
#include "devtools/cheats/wave_jump.h"
#include "devtools/dev_views.h"
#include "engine/core/enum_names.h"
#include "engine/core/numbers.h"

namespace redoubt {
namespace {

constexpr int mostRandomCurrency = 120'000;
constexpr int lastEndlessWave = 10'000;
constexpr std::string_view firstCardPool = "item_spawn_ref_01";

// Needs a running battle, since the instance is dereferenced as it is.
GamePlayManager& Battle() {
    return *GamePlayManager::instance;
}

const EnemySpawnConfigItem& StageWaves() {
    const int stage = *BattleState::stage;
    return Required(ConfigManager::GetConfig<EnemySpawnConfig>().GetStage(stage), "stage {} has no waves", stage);
}

int LastWave() {
    return Battle().gameModeType == GameModeType::normal ? StageWaves().GetMaxWave() : lastEndlessWave;
}

// Adds up number times reward in the table's order and stops at the given wave, so the waves must
// be listed in ascending order. With firstUnpaidWave 3, waves 1 and 2 are paid; a group of 10
// enemies worth 5 each adds 50.
std::int64_t RewardsBefore(int firstUnpaidWave) {
    std::int64_t sum = 0;
    for (const auto& wave : StageWaves().waveObjects) {
        if (wave.wave == firstUnpaidWave) break;
        for (const auto& group : wave.lGroupHaveEnemy) {
            const auto& enemy = Required(ConfigManager::GetConfig<EnemyConfig>().GetObj(group.unit_type),
                                         "{} is no enemy", EnumName(group.unit_type));
            sum += WrappingMultiply(group.unit_num, enemy.GetRewardInCombat(Battle().gameModeType));
        }
    }
    return sum;
}

// An input of 5 pays waves 1 to 5 and starts wave 6. The sum is worked out before anything
// changes, so an enemy without a config row stops this with the battle as it was.
void RewardUntilWave(int wave) {
    Battle().AddCurrency(RewardsBefore(wave + 1));
    Battle().SetWaveModeFromCheat(wave + 1);
    Battle().SetWave(wave + 1);
}

}  // namespace

void CheatToolResourceGamePlayPresenter::Start() {
    if (!GamePlayManager::instance) return;
    AddRow({.itemName = "Currency",
            .limit = IsRandomBattle() ? mostRandomCurrency : std::numeric_limits<std::int32_t>::max(),
            .defaultVal = Battle().currency.Get()},
           [](int amount) { Battle().SetCurrency(amount); });
    AddRow({.itemName = "Wave", .limit = LastWave()}, JumpToWave);
    AddRow({.itemName = "Hp Main Base"}, [](int hp) { Battle().hpMainBase.Set(hp); });
    InitToggle();
}

void CheatToolResourceGamePlayPresenter::InitToggle() {
    BattleCheats& cheats = Battle();
    AddSwitch("toggleEnableHp", "Show hit points", cheats.isEnableDisplayHp);
    AddSwitch("toggleEnableName", "Show names", cheats.isEnableDisplayName);
    AddSwitch("toggleEnableSpeed", "Show speeds", cheats.isEnableDisplaySpeed);
    AddSwitch("toggleEnableCooldownFire", "Show fire cooldowns", cheats.isEnableDisplayCooldownFire);
    AddSwitch("toggleEnableFireOneHit", "Kill with one hit", cheats.isEnableFireOneHit);
    AddSwitch("toggleEnableCollider", "Show colliders", cheats.isEnableCollider);
}

void CheatToolRandomPresenter::Start() {
    const CardPool& pool = Required(ConfigManager::GetConfig<RandomModeItemSpawnConfig>().GetConfig(firstCardPool),
                                    "there is no card pool {}", firstCardPool);
    // The rates need not add up to 100: a card with rate 2 out of a total of 8 shows 25.
    float total = 0;
    for (const auto& card : pool.init_objects) total += static_cast<float>(card.item_rate);

    const auto& weights = Battle().dictCheatRandomSpawnCard;
    for (const auto& card : pool.init_objects) {
        const ObjectIndex kind = card.unit_type;
        // A weight that the battle already holds wins over the pool's rate, so reopening the tab
        // shows what was set.
        const float percent =
            weights.contains(kind) ? weights.at(kind) : static_cast<float>(card.item_rate * 100) / total;
        rows[kind] = AddDoubleRow({.itemName = EnumName(kind) + " (%)", .limit = 100, .defaultVal = percent},
                                  [this, kind](double rate) { ChangeAllData(kind, rate); });
    }
}

void CheatToolRandomPresenter::ChangeAllData(ObjectIndex kind, double rate) {
    Battle().AddDictCheat(kind, static_cast<float>(rate));
    for (const auto& [other, row] : rows) {
        if (other == kind) continue;
        // With four rows and one set to 40, the other three get 60 / 3 = 20 each. Rounding can
        // leave the total slightly off 100: setting 50 gives the others 16.667 each, 100.001 in
        // all. A single row never reaches this division, as the loop skips it.
        const double share = RoundHalfEven((100 - rate) / static_cast<double>(rows.size() - 1), 3);
        row->SetInputField(share, false);
        Battle().AddDictCheat(other, static_cast<float>(share));
    }
}

View CheatToolRewardPresenter::Build() {
    return RowsAbove(Column(Gap::Small, SectionTitle(Value("Destroy obstacles", TextStyle::Heading)),
                            Grid(2, Gap::Small, DevButton(Tone::red, "All").BIND(btnDestroyObject),
                                 DevButton(Tone::amber, "All, with gold buff").BIND(btnDestroyObjectWithBuff),
                                 DevButton(Tone::amber, "50%, with gold buff").BIND(btnDestroyObjectWithBuff50),
                                 DevButton(Tone::amber, "75%, with gold buff").BIND(btnDestroyObjectWithBuff75))));
}

void CheatToolRewardPresenter::Start() {
    EnableButtons(!ObstacleManager::instance->lObstacle.empty());
    Subscribe(btnDestroyObject->onClick, [this] { DestroyObstacles(100, false); });
    Subscribe(btnDestroyObjectWithBuff->onClick, [this] { DestroyObstacles(100, true); });
    Subscribe(btnDestroyObjectWithBuff50->onClick, [this] { DestroyObstacles(50, true); });
    Subscribe(btnDestroyObjectWithBuff75->onClick, [this] { DestroyObstacles(75, true); });
    // One less than the last wave, because RewardUntilWave starts the wave after the input: with
    // 20 waves, 19 starts the twentieth.
    AddRow({.itemName = "Reward Until Wave", .limit = LastWave() - 1}, RewardUntilWave);
}

// The buff is settled before the obstacles go, so that it is already on or off when they do. It is
// not taken back afterwards; the plain button removes it. A press for 50 or 75 leaves the buttons
// on for another, while 100 switches them off.
void CheatToolRewardPresenter::DestroyObstacles(int percent, bool withBuff) {
    auto& buffs = Battle().buffActivatingRx;
    if (!withBuff) {
        buffs.Remove(AdBuffType::buff_gold_kill_object);
    } else if (!buffs.Contains(AdBuffType::buff_gold_kill_object)) {
        buffs.Add(AdBuffType::buff_gold_kill_object);
    }
    ObstacleManager::instance->DespawnObstacleByCheat(percent);
    if (percent == 100) EnableButtons(false);
}

void CheatToolRewardPresenter::EnableButtons(bool isEnabled) {
    for (const Ref<Button>& button :
         {btnDestroyObject, btnDestroyObjectWithBuff, btnDestroyObjectWithBuff50, btnDestroyObjectWithBuff75})
        button->SetInteractable(isEnabled);
}

}  // namespace redoubt
