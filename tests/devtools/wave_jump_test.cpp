/*
 * Checks where a jump to a wave of an endless mode lands: the row of the order table, the loop,
 * and how often each kind of enemy has come before. The first tests compute this from a small
 * made-up history without a game, and the last one makes the jump through the cheat rows of a
 * battle.
 */
#include "devtools/cheats/wave_jump.h"

#include "config/tables/endless_general_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "devtools/dev_game.h"

namespace redoubt {
namespace {

constexpr GameModeType infinite = GameModeType::infinite, random = GameModeType::random;

/// Nine waves of one kind each, of which the last five repeat from wave 10.
class WaveJumps : public testing::Test {
protected:
    WaveJumps() {
        // Waves 10 to 14 thus take rows 5 to 9, and wave 15 starts again at row 5.
        rules.cycle_loop_start_from_wave = 10;
        rules.wave_used_to_repeat_for_next_wave_min = 5;
        rules.wave_used_to_repeat_for_next_wave_max = 9;
        for (int wave = 1; wave <= 9; ++wave) {
            // Kind n comes in row n alone, so the counts, read in order of kind, can be checked
            // row by row.
            kinds.push_back(static_cast<ObjectIndex>(wave));
            order.waveObjects.push_back({.wave = wave, .lGroupHaveEnemy = {{.unit_type = kinds.back()}}});
        }
    }

    // Builds the history at each call, so changes that a test makes to the rules or the order take
    // effect.
    WaveJump Jump(GameModeType mode, int wave) const { return EndlessHistory{mode, rules, order, kinds}.JumpTo(wave); }

    static std::vector<int> ByWave(const WaveJump::CountByUnit& counts) {
        const auto values = std::views::values(counts);
        return {values.begin(), values.end()};
    }

    EndlessGeneralConfigItem rules;
    InfiniteModeEmenySpawnOrderConfigItem order;
    std::vector<ObjectIndex> kinds;
};

TEST_F(WaveJumps, FindTheRowTheLoopAndHowOftenEachKindHasCome) {
    struct Case {
        GameModeType mode;
        int wave, growFromWave, configWave, amountLoop;
        std::vector<int> counts;
    };
    // Infinite counts begin anew with a loop: before wave 19 come 15 to 18, so kinds 5 to 8 have
    // 1. Random counts run on: before wave 12, kinds 5 and 6 have come in waves 5, 6, 10 and 11,
    // twice each. With growth from wave 10, kinds 5 to 9 count one more.
    const Case cases[] = {
        {infinite, 3, 0, 3, 0, {1, 1}},
        {infinite, 15, 0, 5, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {infinite, 19, 0, 9, 2, {0, 0, 0, 0, 1, 1, 1, 1, 0}},
        {random, 12, 0, 7, 2, {1, 1, 1, 1, 2, 2, 1, 1, 1}},
        {random, 17, 10, 7, 3, {1, 1, 1, 1, 4, 4, 3, 3, 3}},
        {random, 19, 10, 9, 2, {1, 1, 1, 1, 4, 4, 4, 4, 3}},
    };
    for (const auto& [mode, wave, growFromWave, configWave, amountLoop, counts] : cases) {
        rules.wave_auto_increase_unit_number_and_delay_time_for_rest_wave = growFromWave;
        const WaveJump jump = Jump(mode, wave);
        EXPECT_EQ(std::tuple(jump.configWave, jump.amountLoop, ByWave(jump.counts)),
                  std::tuple(configWave, amountLoop, counts))
            << "wave " << wave;
        EXPECT_TRUE(jump.saved.empty());
    }
}

TEST_F(WaveJumps, PastTheRepeatWaveBringTheSavedLoop) {
    rules.wave_used_to_repeat_previous_wave = 20;
    const WaveJump jump = Jump(infinite, 27);
    EXPECT_TRUE(jump.counts.empty());
    EXPECT_EQ(jump.amountLoop, 2);
    // One loop of five waves, keyed by wave from 15 and ending just before the repeat wave, 20.
    ASSERT_EQ(jump.saved.size(), 5u);
    EXPECT_EQ(jump.saved.begin()->first, 15);
    EXPECT_THAT(ByWave(jump.saved.at(19)), testing::ElementsAre(1, 1, 1, 1, 2, 2, 2, 2, 1));
}

TEST_F(WaveJumps, RefuseAMissingWaveAndAnEmptyLoop) {
    // Index 6 is wave 7, now missing. Wave 15 itself uses row 5, yet the history on the way there
    // needs row 7.
    order.waveObjects[6].wave = 70;
    EXPECT_THROW(Jump(infinite, 15), std::out_of_range);
    // A last wave below the first, 5, leaves no loop. This is found before the missing wave, as
    // the other exception type shows.
    rules.wave_used_to_repeat_for_next_wave_max = 4;
    EXPECT_THROW(Jump(random, 15), std::runtime_error);
}

TEST(WaveCheat, JumpsAnEndlessRunToAWaveFromWhichItGoesOn) {
    for (GameModeType mode : {infinite, random}) {
        BattleGame game(mode, 1, {}, withDevTools);
        OpenCheats(game);
        SetRow(game, "Hp_Main_Base", "1000");
        SetRow(game, "Wave", "27");
        PopupManager::CloseAllPopup();
        EXPECT_EQ(game.Battle().GetWaveCurrent(), 27);
        game.ClearWave();
        EXPECT_EQ(game.Battle().GetWaveCurrent(), 28);
    }
}

}  // namespace
}  // namespace redoubt
