#pragma once

#include "config/enums/skill_cards.h"
#include "engine/scene/component.h"

namespace redoubt {

class TabSkillCardPresenter;
class View;

/// The hub's upgrade tab: two sub-tabs, the upgrade tree and the skill cards.
class TabUpgradeAndSkillPresenter : public Component {
public:
    View Build();
    void ShowSkillCards();

    /// What the tutorial points at. A card that the tree does not hold is null.
    Node& GetSkillCardButton() const { return *btnSkillCard; }
    Node* GetSkillCardItem(SkillCardIndex card) const;
    Node& GetUnlockButton() const;

private:
    Ref<Node> btnSkillCard;
    Ref<TabSkillCardPresenter> tabSkillCardPresenter;
};

/// The frame of both sub-tabs: the tree in a panel below their buttons, and the details beside both.
View UpgradePage(const View& tree, const View& details);

}  // namespace redoubt
