/*
 * Puts the cheat tabs together into two dialogs, a general one and one for a running battle. Each
 * Build hands a list of Tab entries to CheatPanel, which makes a column of buttons from it and a
 * stack of pages beside them. The tabs do their work themselves; what is decided here is which of
 * them a dialog lists and which buttons show in the current mode.
 */
#include "devtools/cheats/cheat_panels.h"

#include "battle/modes/game_play_manager.h"
#include "devtools/cheats/battle_tabs.h"
#include "devtools/cheats/critical_tab.h"
#include "devtools/cheats/player_tabs.h"
#include "devtools/cheats/tool_tabs.h"
#include "devtools/dev_views.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {
namespace {

struct Tab {
    std::string buttonName;
    std::string caption;
    View page;
    // When false, only the button is hidden. The page is still made, so a tab must bear being
    // built in a mode that does not offer it.
    bool isOffered = true;
};

View CheatPanel(const std::string& title, const std::vector<Tab>& tabs) {
    // Buttons and pages are made from the same list in the same order, and hidden buttons keep
    // their place, so the third button still stands for the third page.
    const Views buttons = Each(tabs, [](const Tab& tab) {
        return TabButton(Value(tab.caption, TextStyle::Button)).Name(tab.buttonName).Hidden(!tab.isOffered);
    });
    const Views pages = Each(tabs, [](const Tab& tab) { return TabPage(tab.page); });
    const View layout = Row(Gap::Medium, Column(Gap::Small, buttons).Width(320), Stack(pages).Grow());
    return Dialog(DevTitle(title), Tabs(layout.AlignItems(Align::Stretch)), {.width = 1800, .height = 960});
}

}  // namespace

View PopupCheatTool::Build() {
    return CheatPanel("Cheats", {
                                    {"btnCheatResource", "Resources", Make<CheatToolResourcePresenter>()},
                                    {"btnCheatUpgrade", "Upgrades", Make<CheatToolUpgradeSystemPresenter>()},
                                    {"btnCheatSkillCard", "Skill cards", Make<CheatToolSkillCardSystemPresenter>()},
                                    {"btnCheatCritical", "Critical hits", Make<CheatToolCriticlePresenter>()},
                                    {"btnCheatTime", "Time", Make<CheatToolTimePresenter>()},
                                    {"btnCheatBalance", "Balance", Make<CheatToolBalancePresenter>()},
                                    {"btnCheatValidate", "Validate", Make<CheatToolValidatePresenter>()},
                                    {"btnCheatResolution", "Resolution", Make<CheatToolResolutionPresenter>(), false},
                                });
}

View PopupCheatToolGamePlay::Build() {
    // Needs a running battle, since the instance is dereferenced here. Rewards are worked out from
    // the stage's waves, so that tab is offered in the campaign alone, and the cards only in a
    // random battle.
    const bool isStage = GamePlayManager::instance->gameModeType == GameModeType::normal;
    return CheatPanel("Battle cheats",
                      {
                          {"btnCheatBattle", "Battle", Make<CheatToolResourceGamePlayPresenter>()},
                          {"btnCheatResource", "Resources", Make<CheatToolResourcePresenter>()},
                          {"btnCheatCritical", "Critical hits", Make<CheatToolCriticlePresenter>()},
                          {"btnCheatReward", "Rewards", Make<CheatToolRewardPresenter>(), isStage},
                          {"btnCheatRandomMode", "Cards", Make<CheatToolRandomPresenter>(), IsRandomBattle()},
                          {"btnCheatBalance", "Balance", Make<CheatToolBalancePresenter>(), isStage},
                          {"btnCheatValidate", "Validate", Make<CheatToolValidatePresenter>()},
                      });
}

}  // namespace redoubt
