/*
 * Plays the tutorial by what is on the screen. FollowHand repeats one cycle: AwaitHand clears
 * notices and waits until a step is shown with a point to tap, PointToTap gives that point, and
 * the tap must end the step within a second. The cycle stops when the wanted number is reached or
 * no further step will come in the scene.
 */
#include "support/game/hand_follower.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "framework/popup/transition_effect.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

constexpr double longestWaitForStep = 40;
/// For boxes to pop up, and pointers to arrive.
constexpr double readingTime = 0.5;

bool IsStepShown() {
    return Tutorial().isRuningTutorial().Get();
}

/// A menu step that waits does so for a victory, and a battle step for its battle.
bool IsStepComing() {
    const bool isInMenu = Scenes::Active().name == SceneName::menu;
    return Tutorial().isProgressTutorial() && isInMenu != Tutorial().IsTutorialForGameplay();
}

}  // namespace

std::optional<Vec2> PointToTap(const Driver& game) {
    // The whole screen may be tapped here, so this comes before the pointers. The point is centred
    // near the bottom edge: a width of 1920 gives (960, 40).
    if (game.IsShown("btnTabScreen")) return Vec2{static_cast<float>(Screen::Width()) / 2, 40};
    if (game.IsShown("btnEndTutorial")) return game.CenterOf("btnEndTutorial");
    for (const char* pointer : {"Finger", "ArrowTutorial"}) {
        if (const Node* node = game.Find(pointer)) return node->Position();
    }
    return std::nullopt;
}

bool AwaitHand(Driver& game) {
    game.Wait(1);
    while (game.CanTap("PopupYesNoOk/btnOk")) {
        game.Tap("PopupYesNoOk/btnOk");
        game.Wait(1);
    }
    game.UntilGone("cover");
    // In the menu a step that is not shown yet counts as none. In a battle it is waited for, up to
    // the limit below.
    if (!IsStepComing() || (!IsStepShown() && Scenes::Active().name == SceneName::menu)) return false;
    game.Until([&] { return IsStepShown() && PointToTap(game); }, "the tutorial to point", longestWaitForStep);
    game.Wait(readingTime);
    return true;
}

int FollowHand(Driver& game, int steps) {
    int done = 0;
    for (; done < steps && AwaitHand(game); ++done) {
        bool hasEnded = false;
        // The next step may set the flag again at once, so reading it after the tap could miss the
        // end. The subscription catches even a short drop to false.
        const Subscription watch = Tutorial().isRuningTutorial().Subscribe([&](bool shown) { hasEnded |= !shown; });
        const Vec2 point = PointToTap(game).value();
        game.TapAt(point);
        if (!game.WaitFor([&] { return hasEnded; }, 1)) Fail("the tap at {} {} did not end the step", point.x, point.y);
    }
    return done;
}

}  // namespace redoubt
