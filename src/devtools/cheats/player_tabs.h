#pragma once

#include "devtools/cheats/cheat_tab.h"

// The tabs that change the player's data. Each change is saved at once.
namespace redoubt {

class Text;

/// Gold, the stage reached, the items in stock and the tutorials.
class CheatToolResourcePresenter : public CheatTab {
public:
    View Build();

private:
    void Start() override;
    void BindTutorialButtons();

    Ref<Button> btnCompleteTutorial, btnCompleteTutorialRandomMode;
};

/// Each turret's lock, and every upgrade level. The switches start off, so "set all" locks what they are left off for.
class CheatToolUpgradeSystemPresenter : public CheatTab {
public:
    View Build();

private:
    void Start() override;
};

class CheatToolSkillCardSystemPresenter : public CheatTab {
public:
    View Build();

private:
    void Start() override;
};

/// Moves the game's clock forward.
class CheatToolTimePresenter : public CheatTab {
public:
    View Build();

private:
    void Start() override;
    void SetTxtTimeCurrenly();

    Ref<Text> txtTimeCurrently;
};

}  // namespace redoubt
