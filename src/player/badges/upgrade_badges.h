#pragma once

#include "config/enums/objects.h"
#include "config/enums/upgrades.h"
#include "player/badges/reddot_presenter.h"

#include <vector>

namespace redoubt {

struct SkillCardConfigItem;

/// Lit while an upgrade can be bought: one step, any step of a tab, or any step at all.
class ReddotUpgradePresenter : public RedDotPresenter {
public:
    ObjectType type = ObjectType::undefined;      ///< `undefined` for every tab.
    ObjectIndex objectIndex = ObjectIndex::none;  ///< `none` for the whole tab.
    UpgradeType upgradeType = UpgradeType::none;
    bool isCombineTimeAndRadar = false;  ///< The tab that the two support turrets share.
    /// The tabs that `undefined` covers: any that the scene names, then the six of the tree, added at the start.
    std::vector<ObjectType> types;

    void SetData(ObjectType newType, ObjectIndex newIndex, UpgradeType newStat);
    void UpdateReddot();

private:
    void Start() override;
    bool IsLit() const;
};

/// Lit while a skill card can be bought or raised: one card, or without one, any.
class ReddotSkillCardPresenter : public RedDotPresenter {
public:
    void SetData(const SkillCardConfigItem* card);
    void UpdateReddot();

private:
    void Start() override { SetUpNotify(); }
    void SetUpNotify();

    const SkillCardConfigItem* skillCardCfg = nullptr;
    Subscriptions disposables;
};

/// Lit while any upgrade or skill card can be bought.
class ReddotUpgradeAndSkillPresenter : public RedDotPresenter {
public:
    /// The tabs that count: any that the scene names, then the six of the tree, added at the start.
    std::vector<ObjectType> types;

    bool IsActiveReddot() const;
    void UpdateReddot() { Show(IsActiveReddot()); }

private:
    void Start() override;
};

}  // namespace redoubt
