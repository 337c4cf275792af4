/*
 * Shows one skill card as a node of the tree and keeps it current through subscriptions made in
 * Awake. A tap publishes the card through the shared skillCardSelectRx, and the nodes listening
 * there switch their selection marks on or off. Changes to the card's condition, unlock state or
 * level lead to UpdateData, which reads the whole state afresh and hands it to Show.
 */
#include "menu/skill_cards/item_skill_card_presenter.h"

#include "config/config_manager.h"
#include "config/tables/skill_card_configs.h"
#include "menu/hub/menu_views.h"
#include "menu/skill_cards/tab_skill_card_presenter.h"
#include "menu/upgrades/level_stars.h"
#include "player/badges/upgrade_badges.h"
#include "player/controllers/condition_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

View ItemSkillCardPresenter::Build() {
    const View node = BuildSkillCardNode().Name(EnumName(skillCardCfg->index));
    return WithRedDot<ReddotSkillCardPresenter>(node, [this](auto& dot) { dot.SetData(skillCardCfg); });
}

void ItemSkillCardPresenter::Awake() {
    const SkillCardIndex card = skillCardCfg->index;
    img->SetSprite(AssetManager::LoadSkillCardIcon(EnumName(card)));
    Subscribe(btnSelect->onClick, [this] { Select(); });
    // The mark follows the shared selection and not the tap, so it is also right when other code
    // changes the selection.
    Subscribe(*TabDetailSkillCardPresenter::skillCardSelectRx,
              [this, card](SkillCardIndex selected) { objSelect->SetActive(selected == card); });
    Subscribe(AnyOf(ConditionController::IsPassConditionUnlockSkillCardRx(*skillCardCfg),
                    SkillCardController::IsSkillCardUnlockRx(card), SkillCardController::GetSkillCardLeveRx(card)),
              [this] { UpdateData(); });
}

// A card glows while its condition is met but it is not yet bought. The finished label needs both
// ownership and the top level: an owned card at level 5 of 5 gets it, at level 4 the key is null.
void ItemSkillCardPresenter::UpdateData() {
    const SkillCardIndex card = skillCardCfg->index;
    const int level = SkillCardController::GetSkillCardLevel(card);
    const int lvMax = ConfigManager::GetConfig<SkillCardUpgradeConfig>().GetLevelMax(card);
    const bool isOpen = ConditionController::IsPassSkillCardCondition(*skillCardCfg);
    const bool isBought = SkillCardController::IsBuyed(card);
    Show({.level = level,
          .lvMax = lvMax,
          .isOpen = isOpen,
          .isOwned = isBought,
          .glows = isOpen && !isBought,
          .finishedKey = isBought && level >= lvMax ? "uitext_common_max_level" : nullptr});
}

// The tutorial can refuse the tap, so it is asked before the selection changes. Its step ends
// after the selection is set, so whatever follows finds the new card selected.
void ItemSkillCardPresenter::Select() const {
    if (!Tutorial().IsCanPressSkillCardItem(skillCardCfg->index)) return;
    TabDetailSkillCardPresenter::skillCardSelectRx->Set(skillCardCfg->index);
    Tutorial().EndStepTutorial(false);
}

}  // namespace redoubt
