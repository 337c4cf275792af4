/*
 * Checks the config validator at three levels. The Validator tests write a tiny campaign into the
 * live config tables, spoil it in one way at a time and compare the lines reported, in order. The
 * decorator rule is tried on bare grids. The OpeningCheck tests start a whole game whose stage 1
 * is spoilt just before the menu is built, and follow the findings into the popup. Since the
 * tables are shared by everything that asks ConfigManager, a case has to put them back before it
 * spoils them.
 */
#include "config/developer_switches.h"
#include "config/files/map_layout_read_write_manager.h"
#include "config/loaded_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "config/tables/enemy_spawn_config.h"
#include "devtools/dev_game.h"
#include "devtools/log_controller.h"
#include "devtools/validator/layout_changes.h"
#include "devtools/validator/map_checks.h"
#include "devtools/validator/spawn_checks.h"
#include "devtools/validator/validation_report.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "framework/utils/files.h"
#include "menu/hub/menu_scene.h"

namespace redoubt {
namespace {

using enum ObjectIndex;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using Lines = std::vector<std::string>;
using Group = EnemySpawnConfigItem::EnemySpawnObject;

// Turns a picture into tiles, one string to a row. The rows must be as long as the first, since
// the cells are filled in one run and a short row would shift all that follow. A sign without a
// code throws.
TileGrid GridOf(const Lines& picture) {
    const std::map<char, int> codes{{'.', 100}, {'#', 200}, {'B', 300}, {'o', 401},
                                    {'O', 501}, {'P', 502}, {'d', 600}, {'e', 601}};
    TileGrid grid(static_cast<int>(picture.size()), static_cast<int>(picture[0].size()), 100);
    auto cell = grid.begin();
    for (const std::string& row : picture) {
        for (char sign : row) *cell++ = codes.at(sign);
    }
    return grid;
}

/// Two entries, and one airway.
MapLayoutConfigItem SmallMap() {
    // Places are given as column, then row. The path tiles enter at (2, 0) and (0, 2), meet at (2,
    // 2) and reach the town hall, which fills columns 6 to 8 of rows 1 to 3. Its centre, (7, 2),
    // is also where the airway ends.
    return {.data = GridOf({"..#.......",  //
                            "..#...BBB.",  //
                            "######BBB.",  //
                            "......BBB.",  //
                            "..........",  //
                            "..........",  //
                            "..........",  //
                            ".........."}),
            .aircraftPaths = {{{0, 0}, {7, 2}}}};
}

// Joins the lines of all groups in their order, so a comparison also fixes which stage reports
// first.
Lines LinesOf(const std::vector<LogValidateObj>& groups) {
    Lines lines;
    for (const LogValidateObj& group : groups) lines.insert(lines.end(), group.strs.begin(), group.strs.end());
    return lines;
}

/// A campaign of one sound stage.
class Validator : public testing::Test {
protected:
    Validator() {
        // The other tables, such as that of the enemies, keep their packaged content; Reset
        // replaces just the maps and the stages of the normal mode.
        LoadPackagedConfig();
        Reset();
    }

    static void Reset() {
        Maps() = {SmallMap()};
        Stages().assign(1, {});
        Stages()[0].stage = 1;
        AddWave(1);
    }
    static void AddWave(int number) {
        auto& wave = Stages()[0].waveObjects.emplace_back();
        wave.wave = number;
        wave.lGroupHaveEnemy = {Group{.unit_type = soldier_01, .spawn_line = 2, .unit_num = 1}};
    }
    // A reference into the live table, so a change made through it is what the validator reads.
    // The old list holds the reference copies.
    static std::vector<MapLayoutConfigItem>& Maps(bool isOld = false) {
        return ConfigManager::GetMapLayoutConfig(GameModeType::normal, isOld).lItems;
    }
    static std::vector<EnemySpawnConfigItem>& Stages() { return RowsOf<EnemySpawnConfig>(); }
    static Group& First() { return Stages()[0].waveObjects[0].lGroupHaveEnemy[0]; }
    // Takes the column first, as the reports print places, while At takes the row first.
    static int& Tile(int column, int row) { return Maps()[0].data.At(row, column); }

    Driver driver;
};

TEST_F(Validator, NamesEachFaultAndGoesOn) {
    const std::string noLines = "have 0 ground lines\n=>error at group: 1 input is line 2";
    // The change that spoils the campaign, and the end of each line it must cause. No endings
    // means that the campaign still counts as sound.
    struct Case {
        std::function<void()> spoil;
        Lines endings;
    };
    // A gap is named once, by its first number: waves 1, 2, 5, 6 give "missing wave 3" and nothing
    // on 4. Waves 1, 1, 2 give "missing wave 2", since the repeat stands where 2 should. Clearing
    // (0, 2) moves the left entry's first point inland to (1, 2). Path tiles at (2, 3) and (3, 3)
    // close a square with the two above them. A lone decorator fails at (4, 5) but passes at the
    // map's edge, (0, 5). Three tiles of an obstacle two by two leave (2, 6) as ground, hence
    // incorrect 100.
    const Case cases[] = {
        {[] {}, {}},
        {[] { First().spawn_line = 0; }, {"mode: normal - stage: 1 - wave: 1 - group: 1 missing spawn_line column"}},
        {[] { First().spawn_line = 3; }, {"wave: 1 have 2 ground lines\n=>error at group: 1 input is line 3"}},
        {[] { First().unit_type = fighter_aircraft_01; }, {"have 1 air lines\n=>error at group: 1 input is line 2"}},
        {[] { First().unit_type = cannon_01; }, {"group: 1 cannon_01 is not in the enemy table"}},
        {[] { First().unit_num = 0; }, {"missing unit_num column"}},
        {[] { First().unit_num = 2; }, {"missing 'spawn_enemy_delay_time' column"}},
        {[] { Stages()[0].waveObjects[0].lGroupHaveEnemy.clear(); }, {"wave: 1 haven't enemy"}},
        // The map is looked at when the first group asks for it, and not at all without one.
        {[] { Stages()[0].waveObjects[0].lGroupHaveEnemy.clear(), Tile(8, 3) = 100; }, {"wave: 1 haven't enemy"}},
        {[] { Stages()[0].waveObjects[0].lGroupHaveEnemy.clear(), AddWave(2), Tile(8, 3) = 100; },
         {"wave: 1 haven't enemy", "Townhall missing tile with Center (7, 2)"}},
        {[] { AddWave(2), AddWave(5), AddWave(6); }, {"stage: 1 missing wave 3"}},
        {[] { AddWave(1), AddWave(2); }, {"stage: 1 missing wave 2"}},
        {[] { Stages()[0].stage = 3; }, {"", noLines, "mode: normal missing stage 1"}},  // which has no map either
        {[] { Tile(0, 2) = 100; }, {"error at stage 1 mode normal - error path with first point (1, 2)", noLines}},
        {[] { Tile(3, 3) = Tile(2, 3) = 200; }, {"mode normal - error ", noLines}},  // a loop says no more than that
        {[] { Tile(8, 3) = 100; }, {"Townhall missing tile with Center (7, 2)"}},
        {[] { Tile(4, 5) = 600; }, {"decorator missing tile with location (4, 5)"}},
        {[] { Tile(0, 5) = 600; }, {}},
        {[] { Tile(1, 5) = Tile(2, 5) = Tile(1, 6) = 501; },
         {"upperLeftCoord (1, 5) - size obstacle (2, 2) - code correct 501 - code incorrect 100"}},
        {[] { Maps()[0].aircraftPaths = {{{0, 0}}}; }, {"airway 0 have 1 point"}},
        {[] { Maps()[0].aircraftPaths = {{{0, 0}, {2, 0}, {5, 0}}}; },
         {"stage 1 airPath_0 error 3 points collinear: (0, 0) | (2, 0) | (5, 0)"}},
    };
    for (const auto& [spoil, endings] : cases) {
        Reset();
        spoil();
        ValidationReport report;
        EXPECT_EQ(IsErrorDataEnemySpawn(GameModeType::normal, report), !endings.empty());
        std::vector<testing::Matcher<std::string>> expected;
        // An empty ending matches any text, so it asks for a line in that place without fixing its
        // words.
        for (const std::string& ending : endings) expected.push_back(EndsWith(ending));
        EXPECT_THAT(LinesOf(report.errors), ElementsAreArray(expected));
    }
}

TEST_F(Validator, HoldsTheEndlessModesOnlyToTheirLinesAndWaveNumbers) {
    // The order row is for stage 2, so two maps are needed for it to have one of its own.
    ConfigManager::GetMapLayoutConfig(GameModeType::random).lItems.assign(2, SmallMap());
    auto& maps = RowsOf<RandomModeEnemySpawnOrderConfig>();
    maps.resize(1);
    maps[0].stage = 2;
    maps[0].waveObjects = {{.wave = 1}, {.wave = 3, .lGroupHaveEnemy = {{.unit_type = soldier_01, .spawn_line = 3}}}};
    ValidationReport report;
    IsErrorDataEnemySpawn(GameModeType::random, report);
    EXPECT_THAT(LinesOf(report.errors), ElementsAre(EndsWith("input is line 3"), EndsWith("stage: 2 missing wave 2")));
}

TEST(Decorators, NeedACornerOrARunOfFour) {
    // The middle cell is judged. In the pictures that pass, it fills a two-by-two block with three
    // neighbours, for which an obstacle counts as well. Those that fail have no such block, though
    // the last has a decorator on all four sides.
    const std::pair<Lines, bool> cases[] = {
        {{"...", ".dd", ".dd"}, false}, {{".do", ".dd", "..."}, false}, {{"..d", ".dd", "..d"}, true},
        {{"..d", ".dd", ".dd"}, false}, {{"..e", ".de", "dd."}, true},  {{".d.", "ddd", ".d."}, true},
    };
    for (const auto& [picture, isError] : cases)
        EXPECT_EQ(IsDecoratorError(GridOf(picture), {1, 1}), isError) << testing::PrintToString(picture);
}

TEST_F(Validator, ReportsHowTheMapsDifferFromTheirReferenceCopies) {
    const auto changes = [] {
        ValidationReport report;
        DataChange(GameModeType::normal, report);
        return LinesOf(report.changeDatas);
    };
    EXPECT_THAT(changes(), testing::IsEmpty());

    // Three reference maps against two current ones make stage 3 the removed one. Stage 1 then
    // differs in a tile and its airways, stage 2 in theme, size and airway length.
    Maps(true).assign(3, SmallMap());
    Maps().assign(2, SmallMap());
    Tile(3, 5) = 401;
    Maps()[0].aircraftPaths = {{{0, 1}, {7, 2}}, {}};
    // At 4 by 4 this map cannot be compared with its reference tile by tile, so one line on the
    // size is expected and none on single tiles.
    Maps()[1] = {.theme = enumValues<MapTileTheme>.back(), .data = TileGrid(4, 4, 100), .aircraftPaths = {{}}};
    Maps(true)[1].theme = enumValues<MapTileTheme>.front();
    EXPECT_THAT(changes(),
                ElementsAre("[DATA CHANGE] gameMode normal stage 1 location (3,5) - oldData 100 - oldName "
                            "GROUND - newData 401 - newName SMALL_OBSTACLE",
                            EndsWith("airway 0 changed data at index 0 - old value (0, 0) - new value (0, 1)"),
                            "[NEW DATA] gameMode normal stage 1 airway 1 added", EndsWith("stage 2 theme map changed"),
                            EndsWith("stage 2 size map changed"), EndsWith("stage 2 length airway 0 changed"),
                            "[OLD DATA] gameMode normal stage 3 removed"));
}

/// Starts the game with stage 1 spoilt: a line that its map lacks, and a reference copy that differs in one tile.
class OpeningCheck : public testing::Test {
protected:
    void Start(bool developer) {
        game.emplace(DriverOptions{}, GameOptions{.developer = developer, .contentFolder = sources.Path()});
        // Takes the place of the menu's builder, because the config is loaded by then and the
        // faults must be in before BuildMenuScene runs.
        Scenes::Register(SceneName::menu, [this](Node& scene) {
            RowsOf<EnemySpawnConfig>()[0].waveObjects[0].lGroupHaveEnemy[0].spawn_line = 99;
            for (GameModeType mode : enumValues<GameModeType>) WriteMaps("", mode, {});
            // A copy, so the raised tile at (0, 0) is in the reference file alone and the maps in
            // use stay as they are.
            MapLayoutConfig old = ConfigManager::GetMapLayoutConfig(GameModeType::normal);
            ++old.lItems[0].data.At(0, 0);
            WriteMaps("old_", GameModeType::normal, old);
            BuildMenuScene(scene);
        });
    }

    void WriteMaps(const std::string& prefix, GameModeType mode, const MapLayoutConfig& maps) const {
        StaticUtils::WriteTextFile(
            sources.Path() / "maps" / (prefix + MapLayoutReadWriteManager::FileStem(mode) + ".txt"),
            [&](std::ostream& out) { MapLayoutReadWriteManager::SaveToTextFile(out, maps); }, true);
    }

    // Declared before the game, so the folder is still there while the game that reads from it is
    // destroyed.
    TemporaryFolder sources;
    std::optional<GameDriver> game;
};

TEST_F(OpeningCheck, ShowsItsFindingsByStageAndTheirLinesOnATap) {
    Start(true);
    SettleInMenu(*game);
    game->Expect("Please check log error with title [ERROR PATH] or [VALIDATE DATA]");
    game->TapText("[ERROR] gameMode normal - stage 1");
    game->Expect("input is line 99");
    game->Wait(0.5);
    // Closes the lines of the error, so that the next entry of the list can be tapped.
    game->PressKey("Escape");
    game->TapText("[CHANGE] gameMode normal - stage 1");
    game->Expect("location (0,0)");
}

TEST_F(OpeningCheck, GathersLaterFindingsUntilTheyAreShown) {
    Start(true);
    SettleInMenu(*game);
    PopupManager::CloseAllPopup();
    LogController& controller = *LogController::instance;
    // Empty although the start had findings, since showing them takes them out of the controller.
    EXPECT_TRUE(controller.errors.empty() && controller.changeDatas.empty());

    // The check adds to the controller's errors without showing them; LogData then opens the popup
    // and empties the list.
    EXPECT_TRUE(controller.IsErrorDataEnemySpawnNormal());
    EXPECT_THAT(LinesOf(controller.errors), ElementsAre(EndsWith("input is line 99")));
    controller.LogData().Forget();
    game->Until("PopupValidateData");
    EXPECT_TRUE(controller.errors.empty());
}

TEST_F(OpeningCheck, IsSkippedForPlayersAndDuringAutoPlay) {
    // The first round is a player without auto play, the second a developer with it, so each
    // reason to skip is tried by itself.
    for (bool developer : {false, true}) {
        Start(developer);
        const auto log = RecordLog();
        // Set before the menu is reached, as the check would otherwise have run already.
        AutoPlay::isAutoPlayRx().Set(developer);
        game->UntilScene(SceneName::menu);
        game->Step(2);
        EXPECT_THAT(*log, testing::Not(testing::Contains(testing::HasSubstr("ERROR CONFIG"))));
        EXPECT_FALSE(game->IsShown("PopupValidateData"));
    }
}

}  // namespace
}  // namespace redoubt
