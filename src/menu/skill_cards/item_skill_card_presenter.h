#pragma once

#include "menu/upgrades/tree_node.h"

namespace redoubt {

struct SkillCardConfigItem;

/// A skill card in its tree. It keeps itself up to date, and a tap selects it.
class ItemSkillCardPresenter : public TreeNode {
public:
    explicit ItemSkillCardPresenter(const SkillCardConfigItem* skillCardCfg) : skillCardCfg(skillCardCfg) {}

    View Build();

private:
    void Awake() override;
    void UpdateData();
    void Select() const;

    const SkillCardConfigItem* skillCardCfg;
};

}  // namespace redoubt
