#pragma once

#include <map>

#include "config/enums/skill_cards.h"
#include "engine/core/global.h"
#include "widgets/tabs/tab_groups.h"

namespace redoubt {

class TabInfoSkillCardPresenter;
class TreeBoard;
class View;

/// The skill cards as a tree: one row for each group, chained from left to right.
class TabDetailSkillCardPresenter : public Component {
public:
    static inline Global<Observable<SkillCardIndex>> skillCardSelectRx{SkillCardIndex::machine_gun_increase_attack};

    View Build();
    /// Builds all rows.
    void SetData();
    /// Null, with an error in the log, for a card that the tree does not hold.
    Node* GetSkillCardItem(SkillCardIndex card) const;

private:
    void CreateGroup(int group);

    Ref<TreeBoard> parentGroup;
    std::map<SkillCardIndex, Ref<Node>> dictSkillCard;
};

/// The skill cards' sub-tab: their tree, which is built when it is first shown, and the details of the selected card.
class TabSkillCardPresenter : public TabSelectPresenter {
public:
    View Build();
    using TabSelectPresenter::SetData;
    void SetData() override;

    Node* GetSkillCardItem(SkillCardIndex card) const { return tabDetailSkillCardPresenter->GetSkillCardItem(card); }
    Node& GetUnlockButton() const;

private:
    Ref<TabDetailSkillCardPresenter> tabDetailSkillCardPresenter;
    Ref<TabInfoSkillCardPresenter> tabInfoSkillCardPresenter;
};

}  // namespace redoubt
