#pragma once

#include <string_view>

#include "support/game/game_driver.h"
#include "support/game/hand_follower.h"
#include "tutorial/flow/tutorial_manager.h"

namespace redoubt {

inline constexpr TutorialType everyTutorial[] = {
    TutorialType::basic,      TutorialType::random,           TutorialType::multi_entry, TutorialType::basic_aircraft,
    TutorialType::multi_base, TutorialType::carrier_aircraft, TutorialType::skill_card};

/// The game of a player who has just got far enough for one tutorial, and has done the others. For the main tutorial
/// that is a new player's. It stands in the menu.
class TutorialGame : public GameDriver {
public:
    explicit TutorialGame(TutorialType type, DriverOptions options = {});

    static TutorialManager& Manager() { return *TutorialManager::instance; }
    static std::string_view Mission() { return Manager().tutorialCfgCurrent->mission; }

    /// Waits for the menu, and closes the dialogs that greet the player.
    void SettleInMenu();
    /// From the menu, by taps, to wherever the tutorial plays.
    void Enter();
    /// Follows the hand until this step is shown.
    void FollowTo(std::string_view mission);

    /// The steps that come in one go: the main tutorial's last one waits for a victory.
    int StepCount() const;
    bool IsRecordedAsDone() const;

    const TutorialType type;

private:
    TutorialConfig::Rows Steps() const;
    int StageToReach() const;
};

}  // namespace redoubt
