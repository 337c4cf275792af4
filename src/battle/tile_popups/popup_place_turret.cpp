/*
 * Builds a turret on a cell from a wheel with a button for each tower in the config. Build
 * collects the buttons in `btns`, OpenPopup gives them the point, the stage and the cell, and
 * Start makes an accepted press close the popup. ShowShortage follows the battle currency and uses
 * the same IsCanBuild test as a press, so the look of a button and its answer agree. A successful
 * press spawns the turret, logs the build and then takes the cost.
 */
#include "battle/tile_popups/popup_place_turret.h"

#include "battle/combat/formula.h"
#include "battle/hud/battle_currency.h"
#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/option_panel.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "engine/core/enum_names.h"
#include "framework/assets/asset_manager.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/tower_controller.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// The first three turrets that a player ever builds are a step of the funnel each.
void LogBuild() {
    // Stops at the first step for which the call returns true, so one build counts for one step at
    // most.
    for (const char* step : {"place_tower", "place_tower_1", "place_tower_2"}) {
        if (FirebaseController::instance->LogEventTutorialProgress(step)) return;
    }
}

}  // namespace

View BtnPlaceTurretPresenter::Build() {
    const View icon = Picture().Fill(Insets::All(6)).Then([this](Node& node) {
        node.Require<Image>().SetSprite(AssetManager::LoadTowerClassIcon(objType));
    });
    const View price = Row(2, BattleCurrencyIcon(32), Value().TextSize(30).BIND(txtCurrency)).Centered();
    // The same icon serves twice, tinted under the lock and plain without it; SetData shows one of
    // the two.
    const View locked = View().Add(icon.Tint(Color::Hex(0x59627c)), Icon("lock", 52).Pin(Anchor::Bottom, {0, -8}));
    return OptionButton({icon.BIND(objNonLock), Picture("ui/hud/shade_round").BIND(objNotEnoughCurrency),
                         locked.BIND(objLock), OptionCaption(price).BIND(objCurrency)})
        .Name("build_" + std::string(EnumName(objType)))
        .BIND(btnSelect);
}

void BtnPlaceTurretPresenter::SetData(Vec2 point, const StageConfigItem& stageCfg, Vec2i cell) {
    // The config row has to be set first, because Cost reads it, and IsCanBuild does so through
    // Cost.
    objCfg = ConfigManager::GetConfig<TurretConfig>().GetObj(objType, BEGIN_LEVEL);
    pos = point;
    posArray = cell;
    isUnlock = stageCfg.IsHasObjectType(objType) && TowerController::IsUnlockObjectType(objType);
    objLock->SetActive(!isUnlock);
    objNonLock->SetActive(isUnlock);
    objCurrency->SetActive(isUnlock);
    txtCurrency->SetText(std::to_string(Cost()));
    // Comes after `isUnlock` is set, since ShowShortage depends on it. A locked button counts as
    // short however much currency there is, and so is shaded too.
    Subscribe(GamePlayManager::instance->currency, [this] { ShowShortage(); });
}

void BtnPlaceTurretPresenter::SetOnClick(std::function<void()> onClick) {
    click = btnSelect->onClick.Subscribe([this, onClick] {
        // A refused press leaves the popup open and the tutorial step unfinished.
        if (!Tutorial().IsCanPressBuildTurret(objType) || !IsCanBuild()) return;
        Tutorial().EndStepTutorial(true);
        // The popup closes even if the cell turns out to be taken; in that case nothing is
        // spawned, logged or charged.
        onClick();
        // A moved turret may have come back while the popup was open.
        if (TowerManager::instance->IsHasTurret(posArray)) return;
        TowerManager::instance
            ->SpawnTurret({.objectType = objType, .pos = pos, .posArray = posArray, .levelTurret = BEGIN_LEVEL})
            .Forget();
        LogBuild();
        GamePlayManager::instance->SubCurrency(Cost());
    });
}

std::int64_t BtnPlaceTurretPresenter::Cost() const {
    // `objCfg` is null until SetData has run, so no price can be asked for before that.
    return Formula::GetCostTurretBuildInCombat(*objCfg);
}

bool BtnPlaceTurretPresenter::IsCanBuild() const {
    // An exact amount is enough: at a cost of 100, a currency of 100 builds and 99 does not.
    return isUnlock && GamePlayManager::instance->currency.Get() >= Cost();
}

void BtnPlaceTurretPresenter::ShowShortage() {
    objNotEnoughCurrency->SetActive(!IsCanBuild());
    txtCurrency->color = IsCanBuild() ? Theme::gold : Theme::bad;
}

View PopupPlaceTurret::Build() {
    const auto button = [this](ObjectType type) {
        // This list is what OpenPopup, Start and GetPosBtn go through, so a button left out of it
        // would get no data and no click handler.
        return Make<BtnPlaceTurretPresenter>(type).Then(
            [this](Node& node) { btns.emplace_back(node.Require<BtnPlaceTurretPresenter>()); });
    };
    return Frame(OptionWheel(Each(ConfigManager::GetConfig<TurretConfig>().GetAllTower(), button)));
}

void PopupPlaceTurret::OpenPopup(Vec2 posClick, Vec2i posArray, bool isPlusCoord) {
    PopupClick::OpenPopup(posClick, posArray, isPlusCoord);
    // The current stage must be set and have a row for this game mode, as both pointers are
    // dereferenced.
    const StageConfigItem* stage = ConfigManager::GetConfig<StageConfig>().GetStage(
        GamePlayManager::instance->gameModeType, *GamePlayManager::stage);
    for (const auto& button : btns) button->SetData(pos, *stage, posArray);
}

void PopupPlaceTurret::Start() {
    PopupClick::Start();
    for (const auto& button : btns) button->SetOnClick([this] { Close(); });
    CloseWhenAbilityChanges();
}

Task<Vec2> PopupPlaceTurret::GetPosBtn(ObjectType type) {
    return PointOnceOpen(btns, [type](const auto& button) { return button.objType == type; });
}

}  // namespace redoubt
