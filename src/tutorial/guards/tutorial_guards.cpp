/*
 * Compares the control or cell asked about with what the current step names, and keeps no state of
 * its own. Battle guards bind only while a battle step is current, menu guards during the whole of
 * a tutorial.
 */
#include "tutorial/guards/tutorial_guards.h"

#include "battle/modes/game_play_manager.h"

namespace redoubt {

bool TutorialGuards::IsCanPressCard(int slot) const {
    if (slot == 0) return Allows(TabTutorial::tap_card_order_01);
    return Allows(slot == 1 ? TabTutorial::tap_card_order_02 : TabTutorial::none);
}

// Only the mode's own first battle holds these back; a later tutorial leaves them to the player.
bool TutorialGuards::IsCanPressUIGamePlay() const {
    return !GamePlayManager::instance->IsBeingTaught();
}

bool TutorialGuards::Allows(TabTutorial control) const {
    return !IsTutorialForGameplay() || IsShownWith(control);
}

bool TutorialGuards::AllowsNamed(TabTutorial control) const {
    return !IsTutorialForGameplay() || (control != TabTutorial::none && IsShownWith(control));
}

bool TutorialGuards::AllowsCell(LocationTutorial kind, std::optional<Vec2i> cell) const {
    if (!IsTutorialForGameplay()) return true;
    const auto matches = [=](const TutorialConfigItem::LocationTutObject& place) {
        // An unused location is ruled out first, or its x and y could match a real cell.
        return place.tut_btn != TabTutorial::none && place.tut_location == kind &&
               (!cell || *cell == Vec2i{place.x, place.y});
    };
    return !isWaitRunTutorial() && std::ranges::any_of(State().tutorialCfgCurrent->location_tuts, matches);
}

bool TutorialGuards::AllowsInMenu(TabTutorial control) const {
    return !isProgressTutorial() || IsShownWith(control);
}

bool TutorialGuards::IsShownWith(TabTutorial control) const {
    // The wait test comes first: the row is null until a tutorial's first one has arrived, and no
    // step is shown before that.
    return !isWaitRunTutorial() && State().tutorialCfgCurrent->IsHaveTabTutorial(control);
}

}  // namespace redoubt
