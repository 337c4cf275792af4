/*
 * Shows a turret's range and lets the player upgrade or sell it; in a random battle an attacking
 * turret shows its damage card figures instead. OpenPopup stores the turret, fills in the info
 * panel if it is needed, lets the base place the popup and then sets the prices. ShowPrices keeps
 * `isCanUpgrade` in step with the currency, and Upgrade relies on that flag. Start hides both
 * buttons for a turret that cannot be traded, and Update sizes the range ring.
 */
#include "battle/tile_popups/popup_place_upgrade.h"

#include "battle/combat/formula.h"
#include "battle/hud/battle_currency.h"
#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/option_panel.h"
#include "battle/turrets/tower_object.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/tower_controller.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

constexpr Vec2 buttonsSize{170, 384};
constexpr Vec2 infoSize{440, 460};

View Price(const View& amount) {
    return Row(2, BattleCurrencyIcon(32), amount.TextSize(30)).Centered();
}

bool IsNextLevelUnlocked(const TowerObject& turret) {
    // A turret of level 3 is looked up at level 4. That row must exist, which is why ShowPrices
    // deals with a turret at its top level before it calls this.
    const ObjectIndex next =
        ConfigManager::GetConfig<TurretConfig>().GetObj(turret.ObjCfg().type, turret.level + 1)->index;
    // The player must have unlocked the next level, and the current stage must allow it too.
    return TowerController::IsUnlockTower(next) &&
           ConfigManager::GetConfig<StageConfig>().IsHasTurret(GamePlayManager::instance->gameModeType,
                                                               *GamePlayManager::stage, next);
}

}  // namespace

View PopupPlaceUpgrade::Build() {
    // The price and the text share one place in the caption; the text stays hidden until
    // ShowInPlaceOfCost swaps them.
    const View cost = Stack(Price(Value().BIND(txtCostUpgrade)).BIND(objCostUpgrade),
                            Label({}, TextStyle::Small).Hidden().BIND(txtCostLocalize));
    const View upgrade = OptionButton({Glyph("arrow_up", 68).Pin(Anchor::Center, {0, 8}), OptionCaption(cost)},
                                      TonedSprite("round", Tone::green));
    const View sell =
        OptionButton({Icon("sell", 72).Pin(Anchor::Center, {0, 8}), OptionCaption(Price(Value().BIND(txtCostSell)))},
                     TonedSprite("round", Tone::red));
    // The info panel overlaps the buttons. They are not seen together, because Start hides the
    // buttons in the random mode, where the info is shown.
    const View panel =
        View()
            .Add(upgrade.Pin(Anchor::Top).BIND(btnUpgrade), sell.Pin(Anchor::Bottom, {0, 18}).BIND(btnSell),
                 RandomModeInfo().Pin(Anchor::Top).Hidden().BIND(layoutInfoRandomMode))
            .Size(buttonsSize.x, buttonsSize.y);
    // The ring has no size of its own here and gets one in Update.
    return Frame(panel,
                 {Icon("battle/mark/range", 0).Tint(Color::Hex(0xcdf3ff)).Pin(Anchor::Center).BIND(layoutRange)});
}

View PopupPlaceUpgrade::RandomModeInfo() {
    return Panel(Column(2, Label({}, TextStyle::Heading).TextSize(34).Tint(Theme::gold).BIND(txtName),
                        Label("uitext_random_mode_damage_cards", TextStyle::Small, {0, 0}).BIND(txtAmountCard),
                        Label("uitext_random_mode_damage_bonus", TextStyle::Small, {0}).BIND(txtIncreaseDmg)))
        .Padding({Gap::Medium, 16, Gap::Medium, 28})
        .Width(infoSize.x)
        .Untouchable();
}

void PopupPlaceUpgrade::OpenPopup(Vec2 posClick, Vec2i posArray, TowerObject& turret) {
    turretObject = turret;
    // Done before the base opens the popup, because this may enlarge the options, and the base
    // uses their size to keep them in view.
    if (IsRandomBattle() && IsTurretAttack(turret.ObjCfg().index)) ShowRandomModeInfo();
    PopupClick::OpenPopup(posClick, posArray, true);
    Subscribe(turret.OnDestroyTower, [this] { Close(); });
    ShowPrices();
}

void PopupPlaceUpgrade::ShowRandomModeInfo() {
    const int cards = turretObject->amountApplyCardDmg;
    const auto* damageCard = ConfigManager::GetConfig<RandomModeItemConfig>().GetObj(ObjectIndex::card_increase_damage);
    options->SetSize(infoSize);
    layoutInfoRandomMode->SetActive(true);
    txtName->SetKey(LocalizeHelper::GetNameWithIndex(turretObject->ObjCfg().index));
    // The number of damage cards applied to this turret, against the most that it may take.
    txtAmountCard->SetParameters(
        {cards, ConfigManager::GetConfig<GeneralConfig>().random_mode_max_number_for_use_add_dmg_card()});
    txtIncreaseDmg->SetParameters({damageCard->GetStatPrecentBuffWithAmount(BuffType::increase_damage_add, cards)});
}

void PopupPlaceUpgrade::ShowPrices() {
    const TurretConfigItem& row = turretObject->ObjCfg();
    txtCostSell->SetText(std::to_string(Formula::GetCostTurretSellInCombat(row)));
    // At the top level there is no next row to look up and no currency to follow. `isCanUpgrade`
    // stays false, so a press on the button does nothing.
    if (turretObject->IsLevelMax()) {
        btnUpgrade->GetNode().Require<Image>().SetSprite(Sprite(TonedSprite("round", Tone::amber)));
        return ShowInPlaceOfCost("uitext_common_max");
    }

    const bool isUnlock = IsNextLevelUnlocked(*turretObject);
    const std::int64_t cost = Formula::GetCostTurretUpgradeInCombat(row);
    txtCostUpgrade->SetText(std::to_string(cost));
    if (!isUnlock) ShowInPlaceOfCost("menu_upgrade_locked");
    // At a cost of 150, a currency of 150 shows a white button with a gold price, and 149 a grey
    // one with the price in the bad colour. While the next level is locked, no amount is enough.
    // The cost can be captured once, since an upgrade closes the popup.
    Subscribe(GamePlayManager::instance->currency, [this, isUnlock, cost](std::int64_t currency) {
        isCanUpgrade = isUnlock && currency >= cost;
        btnUpgrade->GetNode().Require<Image>().color = isCanUpgrade ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1};
        txtCostUpgrade->color = isCanUpgrade ? Theme::gold : Theme::bad;
    });
}

void PopupPlaceUpgrade::ShowInPlaceOfCost(std::string key) {
    objCostUpgrade->SetActive(false);
    txtCostLocalize->SetActive(true);
    txtCostLocalize->SetKey(std::move(key));
}

void PopupPlaceUpgrade::Start() {
    PopupClick::Start();
    // The turret may be gone or inactive by now. One that stands in temporarily for another is not
    // traded either, nor is one in a random battle.
    const bool isForSale =
        turretObject && turretObject->GetNode().IsActive() && !turretObject->IsTowerVirtual() && !IsRandomBattle();
    btnUpgrade->SetActive(isForSale);
    btnSell->SetActive(isForSale);
    CloseWhenCardChanges();
    CloseWhenAbilityChanges();
    Subscribe(btnUpgrade->onClick, [this] { Upgrade(); });
    Subscribe(btnSell->onClick, [this] { Sell(); });
}

// The ring follows the zoom as well as the range.
void PopupPlaceUpgrade::Update() {
    // The range is a radius, hence the doubling: a range of 3 with a tile size of 60 gives a ring
    // 360 across.
    if (turretObject) layoutRange->SetSize(Vec2{2, 2} * turretObject->rangeRx.Get() * TileSize());
}

void PopupPlaceUpgrade::Upgrade() {
    // `isCanUpgrade` already covers the lock, the top level and the currency, so none of them is
    // tested again here.
    if (!Tutorial().IsCanPressUpdateTurret() || !isCanUpgrade) return;
    FirebaseController::instance->LogEventTutorialProgress("upgrade_tower_02");
    Tutorial().EndStepTutorial(true);
    // Charged before UpdateLevel, so that the price comes from the same config row as the one on
    // the button.
    GamePlayManager::instance->SubCurrency(Formula::GetCostTurretUpgradeInCombat(turretObject->ObjCfg()));
    turretObject->UpdateLevel();
    Close();
}

void PopupPlaceUpgrade::Sell() {
    if (!Tutorial().IsCanPressSellTurret()) return;
    Tutorial().EndStepTutorial(true);
    // The refund is worked out while the turret still stands, since its config row is needed; the
    // turret is destroyed afterwards.
    GamePlayManager::instance->AddCurrency(Formula::GetCostTurretSellInCombat(turretObject->ObjCfg()));
    AudioController::PlaySound(AudioKey::coin);
    turretObject->DestroyTurret();
    Close();
}

Task<Vec2> PopupPlaceUpgrade::GetPosBtnUpgrade() {
    // With a single button in the array there is nothing to choose, so the test accepts it as it
    // is.
    return PointOnceOpen(std::array{btnUpgrade}, [](const Button&) { return true; });
}

}  // namespace redoubt
