/*
 * Runs the game's real tables and maps through the whole path from text sources to package and
 * back. The fixture copies the sources into a temporary folder, Bake packs them, and the managers
 * read either form again. Tests damage a source or the package in between and check the error, its
 * place and the logged table name. Because each test works on its own copy, it may overwrite files
 * freely, but it must bake before it reads the package.
 */
#include <gmock/gmock.h>

#include "config/files/config_build.h"
#include "config/files/config_read_write_manager.h"
#include "config/files/map_layout_read_write_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/turret_config.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_tools.h"
#include "engine/engine.h"
#include "support/temporary_folder.h"

namespace redoubt {
namespace {

using namespace StaticUtils;

/// A scratch copy of the game's sources.
class ConfigFiles : public testing::Test {
protected:
    // Tables and maps land in the same folder, which is why Bake passes sources twice.
    ConfigFiles() {
        CopyFolder(REDOUBT_CONTENT_DIR "/tables", sources, true);
        CopyFolder(REDOUBT_CONTENT_DIR "/maps", sources, true);
    }

    // With isWindows false the tables are packed into all_config.bin. With true they stay in the
    // form that ReadConfig_editor reads, and that file is absent.
    void Bake(bool isWindows = false) const { PrepareConfigForBuild(isWindows, {sources, sources, packaged}); }
    Bytes PackagedTables() const { return ReadBinaryFile(packaged + "/all_config.bin", true); }

    Engine engine;
    // Must stay above the two paths: members are initialised in declaration order, and both paths
    // are built from this folder.
    TemporaryFolder folder;
    const std::string sources = folder.Path() / "sources";
    const std::string packaged = folder.Path() / "packaged";
};

TEST_F(ConfigFiles, EveryTableAndMapComesBackFromItsPackagedForm) {
    Bake();
    // Taken before WriteConfig_device below overwrites the same file, so that the comparison is
    // with the original bytes.
    const Bytes baked = PackagedTables();
    ConfigReadWriteManager tables;
    tables.ReadConfig_device(packaged);
    tables.WriteConfig_device(packaged);
    EXPECT_EQ(tables.listConfigs.size(), 41u);
    EXPECT_TRUE(PackagedTables() == baked);
    EXPECT_THROW(tables.GetConfig<ObjectTable<TurretConfigItem>>(), std::logic_error);

    MapLayoutReadWriteManager fromText, fromBinary;
    // Added after the bake, so only the text reader can see it. It is a copy of the normal layout,
    // which lets the test recognise where the old random-mode layout ends up. The other old layout
    // has no file and stays empty.
    std::filesystem::copy(sources + "/tilemap_layout.txt", sources + "/old_tilemap_layout_random_mode.txt");
    fromText.ReadMapLayout_editor(true, sources);
    fromBinary.ReadMapLayout_device(packaged);
    for (GameModeType mode : enumValues<GameModeType>)
        EXPECT_EQ(fromBinary.GetMapLayoutConfig(mode).lItems, fromText.GetMapLayoutConfig(mode).lItems);
    EXPECT_EQ(fromText.mapOldLayoutConfigRandom.lItems, fromText.mapLayoutConfig.lItems);
    EXPECT_TRUE(fromText.mapOldLayoutConfig.lItems.empty());
}

TEST_F(ConfigFiles, AnEditedCellReachesThePackageInEitherForm) {
    const std::string path = sources + "/TurretConfig.csv";
    // The added minus sign turns the next cell, the cost, negative. The leading line break ties
    // the match to the start of a row.
    WriteTextFile(path, ReplaceAll(ReadTextFile(path, true), "\ncannon_01,cannon_tower,", "\ncannon_01,cannon_tower,-"),
                  true);
    // The order matters: the second bake goes into the same folder and has to remove the
    // all_config.bin that the first one left there.
    for (bool isWindows : {false, true}) {
        Bake(isWindows);
        ConfigReadWriteManager tables;
        isWindows ? tables.ReadConfig_editor(packaged) : tables.ReadConfig_device(packaged);
        EXPECT_LT(tables.GetConfig<TurretConfig>().GetObj(ObjectIndex::cannon_01)->GetCost(), 0);
        EXPECT_NE(CheckFileExist(packaged + "/all_config.bin", true), isWindows);
    }
}

TEST_F(ConfigFiles, AFaultySourceStopsTheBuildAndKeepsTheLastPackage) {
    Bake();
    const std::string map = "map 1 width=2 height=1 theme=volcano\n";
    struct Case {
        std::string file, text, place;
    };
    // Rows, lines and columns count from 1, and the header is row 1. A missing cell is reported at
    // the column it would have had, so "x,0" fails at column 3. Blank lines count too. A map is
    // named by its position in the file: the second "map 1" is reported as map 2, while its line
    // number continues through the whole file.
    const Case cases[] = {
        {"WatchAdConfig.csv", "a,b,c\nx,defeat_popup,0\ny,nowhere,0", "row 3, column 2"},
        {"WatchAdConfig.csv", "a,b,c\nx,0", "row 2, column 3"},
        {"WatchAdConfig.csv", "a,b,c\nx,click_restart_btn", "row 2, column 3: the row has 2 cells"},
        {"WatchAdConfig.csv", "a,b,c\nx,0,0,0", "row 2, column 4"},
        {"WatchAdConfig.csv", "a,b,c,d\nx,0,0,0\ny,0,0,0", "row "},
        {"WatchAdConfig.csv", "a,b\nx,0\ny,0", "row "},
        {"WatchAdConfig.csv", "a,b,c\nx,0,0\n\ny,0,0", "row 3"},
        {"WatchAdConfig.csv", "a,b,c\nx,0,\"0", "row 2, column 3: a quote is never closed"},
        {"GeneralConfig.csv", "key,val\nchange_name_cost,1\nmain_base_hp,7.5", "row 3, column 2"},
        {"GeneralConfig.csv", "key,val\nrandom_mode_card_init_01,canon_01", "row 2, column 2"},
        {"GeneralConfig.csv", "key,val\nsniper_critical_chance,\"1.1,,1.3\"", "row 2, column 2"},
        {"GeneralConfig.csv", "key,val\nmain_base_hp,7\nmain_base_hp,9", "row 3, column 1"},
        {"tilemap_layout.txt", "map 1 width=1 height=1 theme=8\n100", "line 1: map 1: 8 is no theme"},
        {"tilemap_layout.txt", map + "100, 1OO", "line 2, column 2"},
        {"tilemap_layout.txt", map + "100", "line 2, column 2: map 1, row 1: the tile is missing"},
        {"tilemap_layout.txt", map + "100, 100\n" + map + "403, 100", "line 4, column 1: map 2, row 1: 403"},
    };
    for (const auto& [file, text, place] : cases) {
        const std::string path = sources + "/" + file;
        const std::string sound = ReadTextFile(path, true);
        WriteTextFile(path, text, true);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(file + ": " + place)))
            << text;
        // Restores the good source, so that the next case can fail only through its own text.
        WriteTextFile(path, sound, true);
    }
    // The package from the first bake must still be there after all the failed builds.
    EXPECT_FALSE(PackagedTables().empty());
}

TEST_F(ConfigFiles, ATableSourceThatFailsToReadRaisesItsOwnErrorAfterTheFailureLine) {
    WriteTextFile(sources + "/WatchAdConfig.csv", "a,b,c\nx,nowhere,0", true);
    // Static, so that the listener can use it without a capture and may still be called after the
    // test body has ended.
    static std::string lastLine;
    Log::Listen([](Log::Level, std::string_view line) { lastLine = line; });
    ConfigReadWriteManager tables;
    // The message starts at the row, without the file name that a build puts in front. Here the
    // log line is what names the table.
    EXPECT_THAT([&] { tables.ReadConfig_editor(sources); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("row 2, column 2")));
    EXPECT_EQ(lastLine, "[Config] read config WatchAdConfig failed");
}

TEST_F(ConfigFiles, TheLongSettingsTakeSixtyFourBitValues) {
    const std::string path = sources + "/GeneralConfig.csv";
    const std::string key = "\nad_unlock_in_game_double_speed_stage_multiplier,";
    // 5,000,000,000 does not fit in 32 bits, so a narrower step anywhere in the reading or packing
    // would change it. The replacement relies on the shipped value being 2; with another value
    // nothing would be replaced and the test would fail.
    WriteTextFile(path, ReplaceAll(ReadTextFile(path, true), key + "2", key + "5000000000"), true);
    Bake();
    ConfigReadWriteManager tables;
    tables.ReadConfig_device(packaged);
    EXPECT_EQ(tables.GetConfig<GeneralConfig>().ad_unlock_in_game_double_speed_stage_multiplier(), 5'000'000'000);
}

TEST_F(ConfigFiles, ACutOrDamagedPackageIsAnErrorThatNamesItsTable) {
    Bake();
    const Bytes baked = PackagedTables();
    const auto read = [&](ByteSpan bytes) {
        WriteBinaryFile(packaged + "/all_config.bin", bytes, true);
        ConfigReadWriteManager().ReadConfig_device(packaged);
    };
    static std::string lastLine;
    Log::Listen([](Log::Level, std::string_view line) { lastLine = line; });

    // Tables are stored one after another, so losing the final byte affects only the last one,
    // EventPackageConfig.
    EXPECT_THROW(read(ByteSpan(baked).first(baked.size() - 1)), DataError);
    EXPECT_EQ(lastLine, "[Config] read config EventPackageConfig failed");

    Bytes changed = baked;
    // Bytes after the last table are tolerated; only missing ones are an error.
    changed.push_back(7);
    EXPECT_NO_THROW(read(changed));
    // Byte 3 is the top byte of a little-endian 32-bit row count. With 0x7f the count stays
    // positive, so it has to be refused for its size and not for its sign.
    changed[3] = 0x7f;  // The first table now claims two thousand million rows.
    EXPECT_THROW(read(changed), DataError);
    EXPECT_EQ(lastLine, "[Config] read config TurretConfig failed");
}

// What fails it is a crash, a hang or any other error, such as running out of memory.
TEST_F(ConfigFiles, RandomDamageIsReadOrRefused) {
    Bake();
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    Random random(7);
    const auto readDamaged = [&](const std::string& path, auto read) {
        const Bytes sound = ReadBinaryFile(path, true);
        for (int round = 0; round < 20; ++round) {
            Bytes bytes = sound;
            const auto anywhere = [&] { return random.Range(0, static_cast<int>(bytes.size())); };
            // Changes one to four bytes. Even rounds copy a byte from elsewhere in the file, which
            // keeps the damage plausible, and odd rounds write an arbitrary value.
            for (int hit = 0; hit <= round % 4; ++hit)
                bytes[anywhere()] =
                    round % 2 == 0 ? sound[anywhere()] : static_cast<std::uint8_t>(random.Range(0, 256));
            // Cutting comes last because anywhere() uses the current size, and it would have no
            // valid position in an emptied buffer.
            if (round % 5 == 0) bytes.resize(anywhere());
            try {
                // Reading without an error is fine too, since some damage still leaves valid data.
                // Exceptions of other types leave the loop and fail the test.
                read(bytes);
            } catch (const DataError&) {
            } catch (const std::invalid_argument&) {
            }
        }
    };

    const ConfigReadWriteManager tables;
    for (const auto& table : tables.listConfigs) {
        readDamaged(sources + "/" + ConfigReadWriteManager::SourceFileName(*table),
                    [&](ByteSpan bytes) { ConfigReadWriteManager::LoadCfgFromStream(*table, AsText(bytes)); });
    }
    // The device reader takes a folder, so the damaged bytes must go to disk. Damage does not add
    // up over the rounds, because each one starts from the copy read at the beginning.
    readDamaged(packaged + "/all_config.bin", [&](ByteSpan bytes) {
        WriteBinaryFile(packaged + "/all_config.bin", bytes, true);
        ConfigReadWriteManager().ReadConfig_device(packaged);
    });
    MapLayoutConfig maps;
    readDamaged(sources + "/tilemap_layout_random_mode.txt",
                [&](ByteSpan bytes) { MapLayoutReadWriteManager::LoadFromTextFile(AsText(bytes), maps); });
    readDamaged(packaged + "/tilemap_layout_random_mode.bin", [&](ByteSpan bytes) {
        BinaryReader reader(bytes);
        MapLayoutReadWriteManager::LoadFromBinary(reader, maps);
    });
}

}  // namespace
}  // namespace redoubt
