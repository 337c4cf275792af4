#pragma once

#include "engine/net/http.h"
#include "hub_game.h"
#include "online/server/server_api_controller.h"
#include "player/models/setting_model.h"

namespace redoubt {

/// The game with a server of its own, in the menu. No tutorial and no greeting gets in the way, however often it
/// reloads or is launched again.
class AccountGame : public GameDriver {
public:
    AccountGame() : GameDriver({}, {.serverUrl = "local"}) { EnterMenu(); }

    static SettingModel& Settings() { return GetPlayerModel<SettingModel>(); }
    static bool IsLoggedIn() { return ServerAPIController::instance->LoggedInRx().Get(); }

    void Relaunch() {
        Restart();
        EnterMenu();
    }

    /// Starts the game on another data folder, as the same player would on another device, with the same server.
    void LaunchOn(const std::filesystem::path& device) {
        RestartOn(device);
        EnterMenu();
    }

    void UntilReloaded() {
        UntilScene(SceneName::loading);
        Until([] { return Scenes::ActiveName() != SceneName::loading; }, "the game to load");
        // A reload may stop at the maker's other games.
        if (Scenes::ActiveName() != SceneName::menu) Scenes::Load(SceneName::menu);
        Settle();
    }

    /// Nothing but the settings is open any more, and no request is on its way.
    void UntilAnswered() {
        Step(2);
        Until([] { return PopupManager::countListPopupOpen() == 1 && !Http::HasPendingRequests(); },
              "the server's answers");
        Step(2);
    }

    void OpenSettings() {
        Tap("btnSetting");
        Until("PopupSettings");
        Wait(0.5);
    }

    /// From the settings, answering the test sign-in if it asks.
    void TapLogin() {
        Tap("btnLoginGG");
        if (IsShown("TestDialog")) Tap("TestDialog/btnAccept");
    }

    /// Waits for a notice that holds this text, and confirms it.
    void Acknowledge(std::string_view text) {
        Expect(text);
        Tap("btnOk");
        UntilGone("PopupYesNoOk");
    }

    void Fill(std::string_view field, std::string text) {
        Tap(field);
        PressKey("LeftControl+a");
        Type(std::move(text));
    }

private:
    void EnterMenu() {
        Scenes::Register(SceneName::menu, [](Node& scene) {
            Port<TutorialPort>::Connect<TutorialPort>();
            ReachStage(1);
            BuildMenuScene(scene);
        });
        Settle();
    }

    void Settle() {
        UntilScene(SceneName::menu);
        Wait(1);
    }
};

}  // namespace redoubt
