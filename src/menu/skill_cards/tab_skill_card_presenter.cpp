/*
 * Builds the skill card tree and pairs it with the details panel on one page. SetData on the page
 * builds the tree before passing control to its base class; the tree resets its board and adds one
 * row for each group. The static skillCardSelectRx carries the selection between the nodes and the
 * panel, so neither needs to know the other.
 */
#include "menu/skill_cards/tab_skill_card_presenter.h"

#include "config/config_manager.h"
#include "config/tables/skill_card_configs.h"
#include "engine/core/log.h"
#include "menu/skill_cards/item_skill_card_presenter.h"
#include "menu/skill_cards/tab_info_skill_card_presenter.h"
#include "menu/upgrades/tab_upgrade_and_skill_presenter.h"
#include "menu/upgrades/tree_board.h"
#include "player/controllers/condition_controller.h"
#include "widgets/kit.h"

namespace redoubt {

View TabDetailSkillCardPresenter::Build() {
    return Blueprint(Make<TreeBoard>().BIND(parentGroup));
}

void TabDetailSkillCardPresenter::SetData() {
    const SkillCardConfig& cards = ConfigManager::GetConfig<SkillCardConfig>();
    // The width comes from group 1 alone, so the other groups are expected to be no longer than
    // that one.
    parentGroup->Reset(
        {.columns = cards.GetCountItemInGroup(1), .rows = cards.GetCountGroup(), .maxRange = {400, 200}});
    // emplace keeps an existing entry, so without this a rebuild would leave the map pointing at
    // the former nodes.
    dictSkillCard.clear();
    for (int group = 1; group <= cards.GetCountGroup(); ++group) CreateGroup(group);
}

void TabDetailSkillCardPresenter::CreateGroup(int group) {
    // Groups count from 1 and rows from 0, so group 3 fills row 2.
    Vec2i cell{0, group - 1};
    for (const auto* card : ConfigManager::GetConfig<SkillCardConfig>().GetListSkillCardInGroup(group)) {
        dictSkillCard.emplace(card->index,
                              AddItem<ItemSkillCardPresenter>(parentGroup->AddPlace(cell), card).GetNode());
        // The first card has nothing to its left. Any later one gets a line from its neighbour,
        // tied to the condition of the card on the right.
        if (cell.x > 0)
            parentGroup->AddLine({cell.x - 1, cell.y}, cell,
                                 ConditionController::IsPassConditionUnlockSkillCardRx(*card));
        ++cell.x;
    }
}

Node* TabDetailSkillCardPresenter::GetSkillCardItem(SkillCardIndex card) const {
    if (const auto found = dictSkillCard.find(card); found != dictSkillCard.end()) return found->second.Get();
    Log::Error("[ERROR TUTORIAL] skillcard: {}", EnumName(card));
    return nullptr;
}

View TabSkillCardPresenter::Build() {
    return UpgradePage(Make<TabDetailSkillCardPresenter>().BIND(tabDetailSkillCardPresenter),
                       Make<TabInfoSkillCardPresenter>().BIND(tabInfoSkillCardPresenter));
}

void TabSkillCardPresenter::SetData() {
    // Keeps a repeated tap on the open tab from building the tree again.
    if (isSelect) return;
    tabDetailSkillCardPresenter->SetData();
    TabSelectPresenter::SetData();
}

Node& TabSkillCardPresenter::GetUnlockButton() const {
    return tabInfoSkillCardPresenter->GetUnlockButton();
}

}  // namespace redoubt
