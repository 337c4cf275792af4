#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "framework/scenes/game_reloader.h"
#include "framework/utils/files.h"
#include "player/models/setting_model.h"
#include "support/game/game_driver.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

TEST(StartUp, AReloadRunsItAllAgainWithNewManagersAndTheSavedVolumes) {
    GameDriver game;
    game.UntilScene(SceneName::menu);
    const int roots = Scenes::Root().ChildCount();
    GetPlayerModel<SettingModel>().musicVolume.Set(0.25f);
    GetPlayerModel<SettingModel>().Save();
    EXPECT_EQ(Audio::MusicVolume(), 0.25f);
    Audio::SetMusicVolume(1);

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

TEST(StartUp, TheBarRisesAtItsOwnPace) {
    GameDriver game;
    game.UntilScene(SceneName::loading);
    game.Until("txtPercent");
    const auto percent = [&] { return std::stoi(game.TextOf("txtPercent")); };
    const int start = percent();
    game.Wait(0.3);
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

TEST(StartUp, ASaveOfANewerVersionStopsItWithAWordToThePlayer) {
    GameDriver game;
    game.UntilScene(SceneName::menu);
    game.Close();
    const std::string path = game.DataFolder() / "PlayerModels/EventOfferModel.bin";
    Bytes save = StaticUtils::ReadBinaryFile(path, true);
    save[4 + save[0] + 4] ^= 1 ^ 2;  // The version, which follows the key and the length, goes from 1 to 2.
    StaticUtils::WriteBinaryFile(path, save, true);
    game.Restart();
    EXPECT_THAT(game.CollectErrors([&] { game.Wait(3); }), testing::SizeIs(1));
    EXPECT_THAT(game.TextOf("txtFailure"), testing::HasSubstr("newer version"));
}

TEST(StartUp, AStepThatFailsStopsItAndIsShown) {
    GameDriver game;
    std::ofstream(game.DataFolder() / "PlayerModels") << "a file where the saves' folder belongs";
    EXPECT_THAT(game.CollectErrors([&] { game.Wait(3); }), testing::SizeIs(1));
    EXPECT_EQ(Scenes::ActiveName(), SceneName::loading);
    EXPECT_THAT(game.TextOf("txtFailure"), testing::HasSubstr("PlayerModels"));
    EXPECT_EQ(game.TextOf("txtPercent"), "100%");
}

}  // namespace
}  // namespace redoubt
