/*
 * Damages, cuts, refuses or interrupts saves and checks that the player gets back sound progress,
 * followed mainly through the gold. The usual course is to save, alter the files, call Restart()
 * and then read the game state and TakeRecovery(), which tells how the load went. The tests lean
 * on two facts: a load leaves good copies under PlayerModels/Good, and a save draws new XOR keys,
 * so unchanged bytes mean that a file was not rewritten.
 */
#include "framework/utils/files.h"
#include "player/controllers/notification_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/models/buff_model.h"
#include "player/models/currency_model.h"
#include "player/models/mission_model.h"
#include "player/models/setting_model.h"
#include "player/player_fixture.h"
#include "player/save_refusals.h"

#include <sys/wait.h>
#include <unistd.h>

namespace redoubt {
namespace {

using Saves = PlayerTest;
using testing::ElementsAre;

const std::string goldFile = "PlayerModels/CurrencyModel.bin";

// Includes the subfolders, so comparing two snapshots also finds changes to good copies and
// set-aside files.
std::map<std::string, Bytes> AllFiles() {
    std::map<std::string, Bytes> files;
    for (const std::string& path : StaticUtils::GetFilesUnderFolderAndSub("PlayerModels", "*"))
        files[path] = StaticUtils::ReadBinaryFile(path, true);
    return files;
}

/// The file with its version word XOR-ed.
Bytes WithVersionFlipped(Bytes file, std::uint8_t bits) {
    // Skips the head length, the head and the body length to reach the low byte of the version.
    // The XOR keys let a flipped bit through: version 1 with 0x10 reads as 17. The head must be
    // shorter than 256 bytes, as just the low byte of its length is used.
    file[4 + file[0] + 4] ^= bits;
    return file;
}

TEST_F(Saves, ANewPlayerStartsFromTheTablesWithSixteenFiles) {
    EXPECT_EQ(StaticUtils::GetFilesUnderFolder("PlayerModels", "bin").size(), 16u);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(CurrencyController::GetCurrencyEnery().Get(), 5);
    EXPECT_EQ(Stock(AbilityIndex::tetempest), 0);
    EXPECT_TRUE(TowerController::IsUnlockTower(ObjectIndex::machine_gun_01));
    EXPECT_FALSE(TowerController::IsUnlockTower(ObjectIndex::radar_03));
    EXPECT_TRUE(StageController::IsUnlockLastStage(1));
    EXPECT_EQ(GetPlayerModel<BuffModel>().GetAdBuff(AdBuffType::buff_gold_kill_object).limitCount.Get(), 3);
    EXPECT_EQ(GetPlayerModel<MissionModel>().dailyRewardModels.back().day, 3);
    EXPECT_THAT(GetPlayerModel<SettingModel>().nickName.Get(), testing::MatchesRegex("[a-zA-Z]{12}"));
}

TEST_F(Saves, ADamagedFileIsSetAsideAndItsGoodCopyUsed) {
    CurrencyController::SetCurrencyGold(77);
    // This load leaves a good copy with the 77 gold, which each round below must fall back on.
    Restart();
    const Bytes sound = StaticUtils::ReadBinaryFile(goldFile);
    // A flipped bit of its version word makes the file read as a later release's, which its good copy belies.
    const Bytes damaged[] = {{},
                             {sound.begin(), sound.end() - 1},
                             Bytes(12, 0),
                             Bytes(64, 0xFF),
                             WithVersionFlipped(sound, 0xA4),
                             WithVersionFlipped(sound, 0x10)};

    int number = 0;
    for (const Bytes& file : damaged) {
        StaticUtils::WriteBinaryFile(goldFile, file);
        Restart();
        EXPECT_EQ(Gold(), 77);
        EXPECT_EQ(StaticUtils::ReadBinaryFile(fmt::format("PlayerModels/Damaged/{}-CurrencyModel.bin", ++number)),
                  file);
        NotificationController::ShowNotiSaveRecovered();
        // The second call must add nothing, as the first has already told the player of this
        // recovery.
        NotificationController::ShowNotiSaveRecovered();
        EXPECT_THAT(dialogs->notices, ElementsAre(testing::Field(&Notice::messageKey, "uitext_save_restored")));
    }
    Restart();
    EXPECT_EQ(Manager().TakeRecovery(), SaveRecovery::none);
}

TEST_F(Saves, WithoutAGoodCopyOnlyTheDamagedModelStartsAfresh) {
    CurrencyController::SetCurrencyGold(77);
    StageController::UnlockStage(3);
    StaticUtils::WriteTextFile(goldFile, "damaged");
    // With neither the file nor a good copy to use, gold returns to the 1000 of the tables;
    // StageModel.bin is sound and keeps stage 3.
    StaticUtils::DeleteFolder("PlayerModels/Good");
    Restart();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(StageController::IsUnlockLastStage(3));
    EXPECT_EQ(Manager().TakeRecovery(), SaveRecovery::startedAfresh);
}

TEST_F(Saves, AFileMovedAsideBeforeItsGoodCopyTookItsPlaceComesBackFromThatCopy) {
    // Setting aside a file that cannot be copied moves it; a game stopped right after finds the good copy alone.
    CurrencyController::SetCurrencyGold(77);
    Restart();
    StaticUtils::DeleteFile(goldFile);
    Restart();
    EXPECT_EQ(Gold(), 77);
    EXPECT_EQ(Manager().TakeRecovery(), SaveRecovery::restoredGoodCopy);
    EXPECT_FALSE(StaticUtils::CheckFolderExist("PlayerModels/Damaged"));
    Restart();
    EXPECT_EQ(Gold(), 77);
    EXPECT_EQ(Manager().TakeRecovery(), SaveRecovery::none);
}

TEST_F(Saves, BytesAfterTheTailLeaveTheLatestProgress) {
    CurrencyController::SetCurrencyGold(77);
    Restart();
    CurrencyController::SetCurrencyGold(88);
    Bytes longer = StaticUtils::ReadBinaryFile(goldFile);
    // The file states its own lengths, so bytes beyond the tail do not belong to the save. A
    // fallback to the good copy would show as 77 instead of 88.
    longer.insert(longer.end(), {0, 7});
    StaticUtils::WriteBinaryFile(goldFile, longer);
    Restart();
    EXPECT_EQ(Gold(), 88);
    EXPECT_EQ(Manager().TakeRecovery(), SaveRecovery::none);
    EXPECT_FALSE(StaticUtils::CheckFolderExist("PlayerModels/Damaged"));
}

// Models load in order, TowerModel, AbilityModel and CurrencyModel before StageModel, whose
// version 4 is changed to 9. The load stops there with an exception.
TEST_F(Saves, ANewerSaveEndsTheLoadAtItsModelAndLeavesItAndTheLaterOnesAlone) {
    CurrencyController::SetCurrencyGold(77);
    Restart();
    // A later release left its good copy at its own version too.
    for (const char* path : {"PlayerModels/StageModel.bin", "PlayerModels/Good/StageModel.bin"})
        StaticUtils::WriteBinaryFile(path, WithVersionFlipped(StaticUtils::ReadBinaryFile(path), 4 ^ 9));
    StaticUtils::WriteTextFile(goldFile, "damaged");
    StaticUtils::DeleteFile("PlayerModels/TowerModel.bin");
    StaticUtils::DeleteFile("PlayerModels/Good/TowerModel.bin");
    // Leaves out the three models that load before StageModel, as those may be repaired and saved;
    // the rest, good copies included, must keep their bytes.
    const auto untouched = [] {
        auto files = AllFiles();
        for (const char* earlier : {"TowerModel", "AbilityModel", "CurrencyModel"}) {
            std::erase_if(files, [&](const auto& file) { return file.first.find(earlier) != std::string::npos; });
        }
        return files;
    };
    const auto before = untouched();

    // Two days later, resets would be due, and they must not write into models that were not
    // loaded.
    RestartUnloaded(48);
    EXPECT_THROW(Manager().LoadAllModels(), SaveFromNewerVersion);
    EXPECT_FALSE(PlayerModelManager::IsLoaded());
    EXPECT_TRUE(StaticUtils::CheckFileExist("PlayerModels/TowerModel.bin"));
    EXPECT_EQ(Gold(), 77);
    EXPECT_EQ(CurrencyController::GetCurrencyEnery().Get(), 5);
    EXPECT_EQ(Manager().TakeRecovery(), SaveRecovery::restoredGoodCopy);
    CurrencyController::AddCurrencyGold(5);
    EXPECT_ANY_THROW(GetPlayerModel<SettingModel>().Save());
    engine->RunFor(125);
    EXPECT_EQ(untouched(), before);
}

TEST_F(Saves, AFailingSaveLeavesTheOldFileWholeAndIsReportedOnce) {
    const std::function<std::unique_ptr<Refusal>()> refusals[] = {
        [] { return std::make_unique<FullDisk>(); },
        [] { return std::make_unique<ReadOnlyFolder>(); },
    };
    for (const auto& refuse : refusals) {
        SCOPED_TRACE(&refuse - refusals);
        dialogs->toasts.clear();
        const auto before = AllFiles();
        int failures = 0;
        {
            const auto refusal = refuse();
            for (int attempt = 0; attempt < 2; ++attempt) {
                try {
                    CurrencyController::AddCurrencyGold(5);
                } catch (const std::filesystem::filesystem_error&) {
                    ++failures;
                }
            }
        }
        EXPECT_EQ(failures, 2);
        EXPECT_THAT(dialogs->toasts, ElementsAre("uitext_save_failed"));
        // The refusal has gone by now, and with it the folder that ReadOnlyFolder puts in the way,
        // so any difference would be the work of the failed saves.
        EXPECT_EQ(AllFiles(), before);

        CurrencyController::AddCurrencyGold(5);
        const std::int64_t gold = Gold();
        Restart();
        EXPECT_EQ(Gold(), gold);
    }
}

TEST_F(Saves, AProcessKilledWhileSavingKeepsItsLastOrPreviousState) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        CurrencyController::SetCurrencyGold(0);
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            do {
                CurrencyController::AddCurrencyGold(1);
            } while (write(saved[1], "+", 1) == 1);
            // Leaves without the test's cleanup, which belongs to the parent and would otherwise
            // run in the child as well.
            _exit(1);
        }
        // If the parent kept its write end open, its read() would wait for ever instead of ending
        // with the child.
        close(saved[1]);
        int confirmed = 0;
        for (char mark; read(saved[0], &mark, 1) == 1;) {
            // After the third mark the child is killed, a little later in each attempt, with a
            // wait of 0 to 323 microseconds. Reading goes on until the pipe ends, so marks sent
            // before the kill count too.
            if (++confirmed != 3) continue;
            usleep(17 * attempt);
            kill(child, SIGKILL);
        }
        close(saved[0]);
        waitpid(child, nullptr, 0);

        Restart();
        EXPECT_EQ(Manager().TakeRecovery(), SaveRecovery::none);
        // The kill may fall between a finished save and its mark: with 5 marks read, the file may
        // hold 5 or already 6.
        EXPECT_THAT(Gold(), testing::AnyOf(confirmed, confirmed + 1));
    }
}

TEST_F(Saves, HalfWrittenFilesOfAKilledGameAreRemovedAtTheNextStart) {
    namespace fs = std::filesystem;
    const auto draft = [](const std::string& name, fs::file_time_type::duration age) {
        const fs::path path = StaticUtils::GetAbsolutePath("PlayerModels/" + name);
        StaticUtils::WriteBinaryFile(path, Bytes(9, 1), true);
        // Age makes the difference: five minutes means abandoned, while a fresh draft may belong
        // to a game that is still saving.
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
        return path;
    };
    const fs::path abandoned = draft("CurrencyModel.bin.4001.tmp", std::chrono::minutes(5));
    const fs::path besideGoodCopy = draft("Good/StageModel.bin.4002.tmp", std::chrono::minutes(5));
    const fs::path beingWritten = draft("SettingModel.bin.4003.tmp", {});
    Restart();
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_FALSE(fs::exists(besideGoodCopy));
    EXPECT_TRUE(fs::exists(beingWritten));
    EXPECT_EQ(StaticUtils::GetFilesUnderFolder("PlayerModels", "bin").size(), 16u);
}

TEST_F(Saves, ClearingDeletesTheFilesAndLeavesTheModelsAsTheyAre) {
    CurrencyController::SetCurrencyGold(77);
    StageController::UnlockStage(3);
    auto& purse = GetPlayerModel<CurrencyModel>();
    Manager().ClearAllModels();
    EXPECT_TRUE(AllFiles().empty());
    EXPECT_EQ(Gold(), 77);
    EXPECT_TRUE(StageController::IsUnlockLastStage(3));

    // This writes one file; the other models stay in memory, which is why stage 3 is lost at the
    // restart below.
    purse.Save();
    EXPECT_THAT(AllFiles(), ElementsAre(testing::Key(testing::EndsWith(goldFile))));
    Restart();
    EXPECT_EQ(Gold(), 77);
    EXPECT_FALSE(StageController::IsUnlockLastStage(3));
}

TEST_F(Saves, LoadsAndRestoresReadIntoTheHeldModelsAndKeepTheEnergy) {
    auto& purse = GetPlayerModel<CurrencyModel>();
    CurrencyController::SetCurrencyGold(77);
    // Energy is not among the stored bytes, so loading and decoding must leave the 2 alone, and a
    // restart begins again at 5.
    purse.currencyEnergy.amount.Set(2);
    Manager().LoadAllModels();
    Manager().Decode(Manager().Encode());
    EXPECT_EQ(&GetPlayerModel<CurrencyModel>(), &purse);
    EXPECT_EQ(Gold(), 77);
    EXPECT_EQ(purse.currencyEnergy.amount.Get(), 2);

    purse.currencyGold.Set(90);
    purse.Save();
    Restart();
    EXPECT_EQ(Gold(), 90);
    EXPECT_EQ(CurrencyController::GetCurrencyEnery().Get(), 5);
}

TEST_F(Saves, AnUploadTellsWhatBecameOfIt) {
    const auto upload = [&] {
        const auto task = PlayerModelManager::UploadPlayerData();
        // The upload finishes while the engine runs, so some time must pass before the result is
        // read.
        engine->RunFor(0.1);
        return task.Result();
    };
    EXPECT_TRUE(IsRefusal(upload()));
    EXPECT_TRUE(server->models.empty());
    server->isLoggedIn = true;
    EXPECT_EQ(upload(), ServerAPIResponseStatus::success);
    server->status = ServerAPIResponseStatus::exceed_request_quota;
    EXPECT_EQ(upload(), ServerAPIResponseStatus::exceed_request_quota);
}

TEST_F(Saves, ACloudCopyIsAppliedWholeOrNotAtAll) {
    StageController::UnlockStage(4, true);
    server->isLoggedIn = true;
    PlayerModelManager::UploadPlayerData().Forget();
    engine->RunFor(0.1);
    const auto cloud = server->models;
    EXPECT_EQ(cloud.size(), 16u);
    EXPECT_EQ(server->currencies.at("currencyGold"), 1000);
    Manager().ClearAllModels();
    Restart();

    const std::string before = Manager().Encode();
    // EventOfferModel is the last model and gets a number where a list belongs; NoSuchModel is a
    // name without a model. Both must fail before anything is applied, the gold included.
    for (const char* badEntry : {"EventOfferModel", "NoSuchModel"}) {
        auto damaged = cloud;
        damaged[badEntry] = R"({"offerItems":3})";
        EXPECT_ANY_THROW(Manager().Decode(damaged, {{"currencyGold", 5}}));
        EXPECT_EQ(Manager().Encode(), before);
    }

    // The separate amount of 5 wins over the 1000 inside the stored CurrencyModel, and the gems
    // entry does no harm. The 9 stars come from UnlockStage(4, true).
    Manager().Decode(cloud, {{"gems", 1}, {"currencyGold", 5}});
    Restart();
    EXPECT_EQ(Stars(), 9);
    EXPECT_EQ(Gold(), 5);
}

}  // namespace
}  // namespace redoubt
