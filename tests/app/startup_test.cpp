/*
 * Drives the game through start, close, restart and reload, and checks what survives on disk and
 * on screen. The tests share a pattern: run to a scene, close the game, alter files under
 * PlayerModels, restart and watch the loading scene. Files are altered only between Close and
 * Restart, so it is the next start that meets them.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "framework/popup/popup_manager.h"
#include "framework/scenes/game_reloader.h"
#include "framework/utils/files.h"
#include "player/controllers/stage_controller.h"
#include "player/models/setting_model.h"
#include "support/game/game_driver.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// XORs the version word of a save file, which follows the head and the body's length, and gives the new bytes.
Bytes WithVersionFlipped(const std::filesystem::path& path, std::uint8_t bits) {
    Bytes save = StaticUtils::ReadBinaryFile(path, true);
    // Only the low byte of the head's length is read, so the head must be shorter than 256 bytes.
    // A head of 20 bytes puts the version at 4 + 20 + 4 = 28, and only the version's low byte
    // changes.
    save[4 + save[0] + 4] ^= bits;
    StaticUtils::WriteBinaryFile(path, save, true);
    return save;
}

TEST(StartUp, AReloadRunsItAllAgainWithNewManagersAndTheSavedVolumes) {
    GameDriver game;
    game.UntilScene(SceneName::menu);
    // Counted before the reload so that the comparison at the end shows managers left over or made
    // twice.
    const int roots = Scenes::Root().ChildCount();
    GetPlayerModel<SettingModel>().musicVolume.Set(0.25f);
    GetPlayerModel<SettingModel>().Save();
    EXPECT_EQ(Audio::MusicVolume(), 0.25f);
    // Changes the live volume without saving it, so the 0.25 expected at the end can come only
    // from the save.
    Audio::SetMusicVolume(1);

    // The Ref turns false once its object is gone, which proves that the reload replaced the
    // reloader itself.
    const Ref<GameReloader> old = GameReloader::instance;
    old->Reload();
    game.UntilScene(SceneName::loading);
    EXPECT_FALSE(old);
    EXPECT_EQ(Audio::CurrentMusic(), "");
    game.UntilScene(SceneName::menu);
    game.UntilGone("cover");
    EXPECT_EQ(Scenes::Root().ChildCount(), roots);
    EXPECT_EQ(Audio::MusicVolume(), 0.25f);
}

TEST(StartUp, TheBarRisesAtItsOwnPaceWhileTheTermsWait) {
    GameDriver game({.language = SystemLanguage::Korean});
    game.UntilScene(SceneName::loading);
    game.Until("txtPercent");
    const auto percent = [&] { return std::stoi(game.TextOf("txtPercent")); };
    const int start = percent();
    game.Wait(0.3);
    // The bar's end value is 100, so 0.3 seconds bring 30 points; the tolerance of 2 absorbs whole
    // frames and whole percents.
    EXPECT_NEAR(percent() - start, 30, 2) << "the loading bar rises by its end value each second";
}

TEST(StartUp, TellsOfADamagedSaveAndGoesOnHoweverTheNoticeIsClosed) {
    GameDriver game;
    game.UntilScene(SceneName::menu);
    game.Close();
    std::ofstream(game.DataFolder() / "PlayerModels/StageModel.bin") << "scribble";
    game.Restart();
    game.Expect("damaged");
    game.PressKey("Escape");
    game.UntilScene(SceneName::menu);
}

TEST(StartUp, ASaveThatOneFlippedBitMakesLookNewerIsTakenForDamaged) {
    GameDriver game;
    game.UntilScene(SceneName::menu);
    StageController::UnlockStage(3);
    game.Restart();
    game.UntilScene(SceneName::menu);
    game.Close();
    const std::filesystem::path saves = game.DataFolder() / "PlayerModels";
    const Bytes flipped = WithVersionFlipped(saves / "StageModel.bin", 0x10);  // from 4 to 20

    game.Restart();
    game.Expect("damaged");
    game.PressKey("Escape");
    game.UntilScene(SceneName::menu);
    EXPECT_TRUE(StageController::IsUnlockLastStage(3));
    // The damaged file is set aside byte for byte, while the unlocked stage has survived without
    // it.
    EXPECT_EQ(StaticUtils::ReadBinaryFile(saves / "Damaged/1-StageModel.bin", true), flipped);
}

TEST(StartUp, LoadsTheSavesOnTheLoadingScenesFirstFrame) {
    GameDriver game;
    game.UntilScene(SceneName::loading);
    game.Step();
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "PlayerModels/SettingModel.bin"));
}

TEST(StartUp, AStepThatFailsStopsItThereWithNoWordOnScreen) {
    struct Case {
        const char* spoil;
        // Receives the PlayerModels folder of a closed game and spoils it for the next start.
        std::function<void(const std::filesystem::path&)> saves;
        /// Of the error, or of what a player could be told of it.
        std::vector<std::string> words;
    };
    const auto folderIsAFile = [](const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "a file where the saves' folder belongs";
    };
    // The mask 1 ^ 2 is 3 and turns version 1 into 2. That changes two bits, where the single
    // flipped bit of the test above is taken for damage.
    const auto newerVersion = [](const std::filesystem::path& folder) {
        // A later release leaves its good copy at its own version too.
        for (const auto& path : {folder / "EventOfferModel.bin", folder / "Good/EventOfferModel.bin"})
            WithVersionFlipped(path, 1 ^ 2);
    };
    for (const auto& [spoil, saves, words] : {Case{"a file for a folder", folderIsAFile, {"PlayerModels", "start"}},
                                              Case{"a newer save", newerVersion, {"EventOfferModel", "newer"}}}) {
        GameDriver game;
        game.UntilScene(SceneName::menu);
        game.Close();
        saves(game.DataFolder() / "PlayerModels");
        // The wait belongs inside the collection: it lets the start run into the failure, and
        // shows that one error is logged and not one each frame.
        EXPECT_THAT(game.CollectErrors([&] { game.Restart(), game.Wait(3); }), testing::SizeIs(1)) << spoil;
        EXPECT_EQ(Scenes::ActiveName(), SceneName::loading) << spoil;
        // The bar still fills to its end; only the change of scene is withheld.
        EXPECT_EQ(game.TextOf("txtPercent"), "100%") << spoil;
        EXPECT_EQ(PopupManager::countListPopupOpen(), 0) << spoil;
        for (const std::string& word : words) EXPECT_FALSE(game.ShowsText(word)) << spoil << ": " << word;
    }
}

}  // namespace
}  // namespace redoubt
