/*
 * Shows the details of the selected skill card and carries out its purchase. A new selection
 * reaches SetData, which sets the icon and name and swaps the subscriptions over to that card; a
 * change in its condition, level, stars or gold then calls Refresh. Refresh rebuilds prices,
 * button, conditions and description from the controllers' current state. Buy changes that state
 * through SkillCardController and does not redraw the details itself, relying on those
 * subscriptions.
 */
#include "menu/skill_cards/tab_info_skill_card_presenter.h"

#include "config/config_manager.h"
#include "config/tables/skill_card_configs.h"
#include "menu/skill_cards/tab_skill_card_presenter.h"
#include "menu/upgrades/level_stars.h"
#include "player/controllers/condition_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/required.h"
#include "player/controllers/skill_card_controller.h"
#include "widgets/dialogs/unsaved_purchase.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

// A level above the maximum counts as the top too, so a save that is ahead of the table does not
// ask for a next level.
bool IsAtTop(SkillCardIndex card, int level) {
    return level >= ConfigManager::GetConfig<SkillCardUpgradeConfig>().GetLevelMax(card);
}

// Gives the text for one effect of a card, `slot` being its place among the card's buffs. The
// buff's calculation type decides whether the values are read as percentages and get a percent
// sign.
std::string EffectText(SkillCardIndex card, int level, int slot) {
    const auto& levels =
        Required(ConfigManager::GetConfig<SkillCardUpgradeConfig>().GetSkillCardUpgrade(card), "levels", card);
    const auto& buffs = Required(
        ConfigManager::GetConfig<SkillCardBuffTargetConfig>().GetSkillCardBuffTargetConfigItem(card), "buff", card);
    const bool isPercent = buffs.GetBuff(slot).buff_type_calc_type == SkillCardCalcType::percent;
    // A replay pays a tenth of the reward, so a hundredth of the whole is a tenth more.
    const double scale = card == SkillCardIndex::increase_retry_stage_clear_reward ? 10 : 1;
    // Both levels go through the same scaling, so they can be compared. With the scale of 10, a
    // table value of 2 is shown as 20.
    const auto valueAt = [&](int at) {
        const auto entry = Required(levels.GetSkillCardUpgrade(at), "skill card level", at).GetUpgradeValue(slot);
        return scale * (isPercent ? entry.valuePrecent() : entry.value);
    };
    // At the top there is no next level to look up, so valueAt is not called for level + 1 and the
    // text gets no second value.
    return ProgressText(valueAt(level), IsAtTop(card, level) ? std::nullopt : std::optional(valueAt(level + 1)),
                        isPercent ? "%" : "");
}

}  // namespace

// The three cards named here affect two buff slots and so need two parameters; for any other card
// slot 0 alone is read. A new card with two effects has to be added here, and its description text
// must take as many parameters as are returned.
TextParams TabInfoSkillCardPresenter::GetDesParmeter(SkillCardIndex card, int level) {
    using enum SkillCardIndex;
    const bool hasTwoEffects =
        card == machine_gun_reduce_cost || card == cannon_reduce_cost || card == sniper_reduce_cost;
    if (hasTwoEffects) return {EffectText(card, level, 0), EffectText(card, level, 1)};
    return {EffectText(card, level, 0)};
}

View TabInfoSkillCardPresenter::Build() {
    // One label is bound for each condition slot, so an index into txtCondition is also the slot
    // number that Refresh passes to SetCondition.
    const Views conditions =
        Repeat(SkillCardConfigItem::GROUP_CONDITION_COUNT, [this](int) { return ConditionLabel().BIND(txtCondition); });
    // The dash stands in for the star price until UpdateInfoBuy sets it.
    const View price =
        Row(Gap::Huge, Label("menu_skill_card_price_star", TextStyle::Number, {"-"}).TextSize(44).BIND(txtPriceStar),
            PriceTag("gold", Value().TextSize(44).BIND(txtPriceGold), 44));
    return BuildPanel(Column(Gap::Tiny, Make<LevelStars>(44.f).BIND(stars), conditions), price);
}

Node& TabInfoSkillCardPresenter::GetUnlockButton() const {
    return btnBuy->GetNode();
}

void TabInfoSkillCardPresenter::Start() {
    txtPurchasedLocalize->SetKey("uitext_common_max_level");
    Subscribe(*TabDetailSkillCardPresenter::skillCardSelectRx, [this](SkillCardIndex card) {
        SetData(Required(ConfigManager::GetConfig<SkillCardConfig>().GetSkillCard(card), "skill card", card));
    });
    // The tutorial may hold the button back; whether the card can be paid for is checked in Buy.
    Subscribe(btnBuy->onClick, [this] {
        if (Tutorial().IsCanPressUpgradeSkillCard()) Buy();
    });
}

// The subscription keeps a reference to `card`, so pass a row that outlives it, such as one owned
// by the config, and not a temporary.
void TabInfoSkillCardPresenter::SetData(const SkillCardConfigItem& card) {
    imgItem->SetSprite(AssetManager::LoadSkillCardIcon(EnumName(card.index)));
    txtName->SetKey(LocalizeHelper::GetNameSkillCard(card.index));
    // The previous card's subscriptions must go first. Otherwise a change in gold would also
    // refresh the panel for the old card and overwrite the new one's details.
    disposables.Clear();
    // The level is watched as well: one that costs nothing moves neither balance.
    disposables.Subscribe(
        AnyOf(ConditionController::IsPassConditionUnlockSkillCardRx(card), CurrencySpecialController::instance->starRx,
              CurrencyController::GetCurrencyGoldRx(), SkillCardController::GetSkillCardLeveRx(card.index)),
        [this, &card] { Refresh(card); });
}

void TabInfoSkillCardPresenter::Refresh(const SkillCardConfigItem& card) {
    const int level = SkillCardController::GetSkillCardLevel(card.index);
    const bool isOpen = ConditionController::IsPassSkillCardCondition(card);
    UpdateInfoBuy(card.index, level, isOpen);
    // Conditions are set even when the card is open, since that is what hides labels left over
    // from another card.
    for (int slot = 0; slot < std::ssize(txtCondition); ++slot) SetCondition(slot, card, isOpen);
    txtDes->SetKeyAndParameters(LocalizeHelper::GetDesSkillCard(card.index), GetDesParmeter(card.index, level));
}

void TabInfoSkillCardPresenter::UpdateInfoBuy(SkillCardIndex card, int level, bool isOpen) {
    const bool isDone = IsAtTop(card, level);
    const SkillCardCost cost = SkillCardController::GetCost(card, level);
    // A price turns to the warning colour only when it still matters and the balance is short: 300
    // against 250 is marked, 300 against 300 is not. At the top level there is nothing left to
    // pay, so both prices stay gold.
    const auto colorOf = [isDone](int price, std::int64_t balance) {
        return isDone || balance >= price ? Theme::gold : Theme::bad;
    };
    stars->SetLevel(level);
    txtPriceStar->SetParameters({PriceText(cost.star)});
    txtPriceStar->label().color = colorOf(cost.star, CurrencySpecialController::instance->star());
    txtPriceGold->SetText(PriceText(cost.gold));
    txtPriceGold->color = colorOf(cost.gold, CurrencyController::GetCurrencyGold());
    // The same button sells both steps, and its text follows the same unlock check by which Buy
    // chooses between them.
    txtBuy->SetKey(SkillCardController::IsSkillCardUnlock(card) ? "menu_upgrade_btn" : "menu_unlock_btn");
    ShowOffer({.canBuy = SkillCardController::IsCanBuy(card, level),
               .isOpen = isOpen,
               .isDone = isDone,
               .isLocked = !isOpen});
}

// Fills one condition label, which is visible only while the card is closed and the slot holds one
// of the two known condition types. Any other type leaves the label hidden with its old text.
void TabInfoSkillCardPresenter::SetCondition(int slot, const SkillCardConfigItem& card, bool isOpen) {
    // The meaning of `required` depends on the type: it is turned into a skill card index for
    // buy_card and into an object index for unlock. The level is used for buy_card alone.
    const auto [type, required, level] = card.GetCondition(slot);
    const bool needsCard = type == SkillCardConditionType::buy_card,
               needsTurret = type == SkillCardConditionType::unlock;
    LocalizedText& label = *txtCondition[slot];
    label.SetActive(!isOpen && (needsCard || needsTurret));
    if (needsCard) {
        const LocalizedParameter name{LocalizeHelper::GetNameSkillCard(GetSkillCardIndex(required)), {}};
        label.SetKeyAndParameters("uitext_common_must_unlock_skill_card", {name, level});
    } else if (needsTurret) {
        const LocalizedParameter name{LocalizeHelper::GetNameWithIndex(GetObjectIndex(required)), {}};
        label.SetKeyAndParameters("uitext_common_must_unlock_first_skill_card", {name});
    }
}

// Card and level are read at the moment of the tap, and the conditions are checked again, so the
// purchase does not depend on what the panel last drew.
void TabInfoSkillCardPresenter::Buy() {
    const SkillCardIndex card = TabDetailSkillCardPresenter::skillCardSelectRx->Get();
    const int level = SkillCardController::GetSkillCardLevel(card);
    if (IsAtTop(card, level) || !SkillCardController::IsCanBuy(card, level)) return;
    // A failed purchase returns from the handler, so neither the celebration nor the end of the
    // tutorial step happens for it.
    try {
        if (SkillCardController::IsSkillCardUnlock(card)) {
            // An unlocked card rises by one level per tap; one still locked is unlocked instead.
            SkillCardController::UpgradeSkillCard(card, 1);
        } else {
            SkillCardController::UnlockSkillCard(card);
        }
    } catch (const std::exception& error) {
        return TellUnsavedPurchase(EnumName(card), error);
    }
    Celebrate();
    Tutorial().EndStepTutorial(false);
}

}  // namespace redoubt
