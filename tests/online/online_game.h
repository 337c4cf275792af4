/*
 * Runs the real game under a test's control. Each start connects a dialogs port that records
 * instead of opening, listens for opened addresses and registers a bare menu; the driver then
 * steps frames until a scene, a cover or a task has settled. A restart repeats this wiring, so the
 * notes of dialogs begin anew with each start, while the opened addresses gather over all starts
 * of one object.
 */
#pragma once

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "framework/popup/transition_effect.h"
#include "framework/scenes/game_reloader.h"
#include "online/server/server_api_controller.h"
#include "support/game/game_driver.h"
#include "support/game/journals.h"
#include "widgets/kit/screen.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

/// Notes the dialogs of higher floors in place of opening them.
struct NotedDialogs : DialogsPort {
    void OpenBanUser() override { opened.push_back("ban in " + Scenes::ActiveName()); }
    void OpenDeletedAccount(const PendingDeletion& info) override {
        opened.push_back("deletion in " + Scenes::ActiveName());
        deletion = info;
    }
    // Both callbacks are kept, so a test gives the player's answer by calling one of them.
    void OpenReviewGame(std::function<void()> review, std::function<void()> cancel) override {
        opened.push_back("review");
        onReview = std::move(review);
        onCancel = std::move(cancel);
    }

    std::vector<std::string> opened;
    PendingDeletion deletion;
    std::function<void()> onReview, onCancel;
};

/// The real start-up, into an empty menu with no tutorial. It stands in its first frame until `Enter`.
class OnlineGame : public GameDriver {
public:
    explicit OnlineGame(GameOptions game = {}, DriverOptions options = {})
        : GameDriver(std::move(options), std::move(game)) {
        Prepare();
    }

    void Enter() {
        UntilScene(SceneName::menu);
        UntilGone("cover");
    }

    void Relaunch(double secondsLater = 0) {
        Restart(secondsLater);
        Prepare();
    }

    /// As after a logout or a restore.
    void Reload() {
        GameReloader::instance->Reload();
        UntilScene(SceneName::loading);
        Enter();
    }

    // Steps the game until the task has ended. Result then gives the value or throws what the task
    // threw, which the tests of failures rely on.
    template <class T>
    T Await(const Task<T>& task) {
        Until([&] { return task.IsDone(); }, "the task's end");
        return task.Result();
    }

    std::vector<Json> Take(const std::string& journal) const { return TakeJournal(*this, journal); }

    NotedDialogs* dialogs = nullptr;
    std::vector<std::string> openedUrls;

private:
    // Has to follow each start of the driver and come before the first Enter, so that the menu is
    // registered by the time the loading leads to it.
    void Prepare() {
        dialogs = &Port<DialogsPort>::Connect<NotedDialogs>();
        urlListener = Application::OnOpenUrl().Subscribe([this](const std::string& url) { openedUrls.push_back(url); });
        Scenes::Register(SceneName::menu, [](Node& scene) {
            Port<TutorialPort>::Connect<TutorialPort>();
            BuildScreen(scene, View());
            TransitionEffect::StartScene();
        });
    }

    Subscription urlListener;
};

inline ServerAPIController& Client() {
    return *ServerAPIController::instance;
}

}  // namespace redoubt
