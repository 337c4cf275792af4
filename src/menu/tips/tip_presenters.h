#pragma once

// The parts of the tips' pages that show numbers from the tables.

#include "battle/hud/random/card_face.h"
#include "config/enums/skill_cards.h"
#include "framework/common/cooldown.h"
#include "menu/upgrades/details_panel.h"
#include "menu/upgrades/tree_node.h"
#include "menu/upgrades/upgrade_item.h"

namespace redoubt {

class UiParticles;

/// A card of the random mode.
class ItemCardTipPresenter : public CardFace {
public:
    explicit ItemCardTipPresenter(ObjectIndex kind, bool isFromBox = false) : kind(kind), isFromBox(isFromBox) {}

private:
    void Awake() override { Show(kind, kind, isFromBox); }

    ObjectIndex kind;
    bool isFromBox;
};

/// The two offers of coins, side by side.
class GameTip12Presenter : public Component {
public:
    View Build();
};

/// What a turret reports once it has taken so many damage cards.
class GameTip26Presenter : public Component {
public:
    explicit GameTip26Presenter(int amounntCardDmg) : amounntCardDmg(amounntCardDmg) {}
    View Build();

private:
    int amounntCardDmg;
};

/// The state in which a page draws a node of a tree, whatever the player owns.
struct PosedNode {
    int lv = 0;
    bool isLock = false;
    bool isPurchased = false;
    bool isSelect = false;
};

class ItemUpgradeTipPresenter : public TreeNode {
public:
    ItemUpgradeTipPresenter(UpgradeItem item, PosedNode pose) : item(item), pose(pose) {}
    View Build();

private:
    void Awake() override;

    UpgradeItem item;
    PosedNode pose;
};

class ItemSkillCardTipPresenter : public TreeNode {
public:
    ItemSkillCardTipPresenter(SkillCardIndex skillCardIndex, PosedNode pose)
        : skillCardIndex(skillCardIndex), pose(pose) {}
    /// With a line from the card at its left, unless it is the first of its group.
    View Build();

private:
    void Awake() override;

    SkillCardIndex skillCardIndex;
    PosedNode pose;
};

/// The details of a fire-rate upgrade at a given level.
class DesUpgradePresenter : public DetailsPanel {
public:
    DesUpgradePresenter(UpgradeItem item, int levelCurrently) : item(item), levelCurrently(levelCurrently) {}
    View Build();

private:
    void Awake() override;

    UpgradeItem item;
    int levelCurrently;
};

class DesSkillCardTipPresenter : public DetailsPanel {
public:
    DesSkillCardTipPresenter(SkillCardIndex skillCardIndex, int levelCurrently)
        : skillCardIndex(skillCardIndex), levelCurrently(levelCurrently) {}
    View Build();

private:
    void Awake() override;

    SkillCardIndex skillCardIndex;
    int levelCurrently;
    Ref<LevelStars> stars;
};

/// The shock waves of a sonic strike, again and again.
class GameTipSonicTrikePresenter : public Component {
public:
    explicit GameTipSonicTrikePresenter(float range2RunParticle) : pause(range2RunParticle) {}
    View Build();

private:
    void Update() override;

    Ref<UiParticles> waves;
    Cooldown pause;
};

/// From the middle of one node of a page's tree to the next, in reference pixels.
inline constexpr float treeStep = 240;

}  // namespace redoubt
