/*
 * Swaps a turret for one of another type from a wheel of four buttons. OpenPopup gives each button
 * a type that the turret does not have. A press that the tutorial allows runs ReplaceTurret,
 * reports to the ability manager and then closes the popup. Start pauses the battle and ClosePopup
 * puts the earlier pause state back. The popup also closes when its turret is destroyed or when
 * another ability or card is selected.
 */
#include "battle/tile_popups/popup_place_change_turret.h"

#include "battle/abilities/ability_manager.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/tile_popups/option_panel.h"
#include "battle/turrets/tower_manager.h"
#include "config/tables/turret_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/stream.h"
#include "framework/assets/asset_manager.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

constexpr std::array lTurret{ObjectType::machine_gun_tower, ObjectType::cannon_tower, ObjectType::sniper_tower,
                             ObjectType::time_warping_tower, ObjectType::radar_tower};

}  // namespace

View BtnPlaceChangeTurretPresenter::Build() {
    return OptionButton({Picture().Fill(Insets::All(6)).BIND(image), Glyph("swap", 44).Pin(Anchor::BottomRight)})
        .BIND(btnSelect);
}

void BtnPlaceChangeTurretPresenter::SetData(Vec2 point, Vec2i cell, ObjectType newType, TowerObject& turret,
                                            bool forever) {
    pos = point;
    posArray = cell;
    type = newType;
    towerObject = turret;
    // In the random mode the change is lasting, whatever the caller passes.
    isForever = forever || IsRandomBattle();
    image->SetSprite(AssetManager::LoadTowerClassIcon(type));
    GetNode().name = "change_" + std::string(EnumName(type));
}

void BtnPlaceChangeTurretPresenter::SetOnClick(std::function<void()> onClick) {
    Subscribe(btnSelect->onClick, [this, onClick] {
        if (!Tutorial().IsCanPressChangeTurret(type)) return;
        ReplaceTurret();
        const bool isUseCard = GamePlayManager::instance->IsAbilityNone();
        AbilityManager::instance->ActiveAbilityCount(AbilityIndex::change_turret, {}, false, isUseCard);
        onClick();
        Tutorial().EndStepTutorial(true);
    });
}

void BtnPlaceChangeTurretPresenter::ReplaceTurret() {
    TowerObject& old = *towerObject;
    // Level, hero cooldown and damage card effects carry over, so that a swap does not reset them.
    TurretSpawn spawn{.objectType = type,
                      .pos = pos,
                      .posArray = posArray,
                      .levelTurret = old.level,
                      .remainHero = old.GetRemainCooldownHero(),
                      .dmgModifier = old.dmgModifier,
                      .amountApplyCardDmg = old.amountApplyCardDmg};
    if (!isForever) {
        // A temporary turret passes on the one it replaced, not itself. If a cannon became a
        // sniper and now becomes a radar, `towerBefore` is still the cannon.
        spawn.towerBefore = old.IsTowerVirtual() ? old.GetTowerBefore() : &old;
        spawn.remainTimeLife = old.remainTimeLife();
    }
    TowerManager::instance->SpawnTurret(std::move(spawn)).Forget();
    // A temporary change ends here: it uses no card, and the old turret is not destroyed, since
    // `towerBefore` may point to it.
    if (!isForever) return;
    if (auto* battle = GamePlayModeRandomManager::Running()) battle->UseCard();
    old.DestroyTurret();
}

View PopupPlaceChangeTurret::Build() {
    // One button fewer than there are types, because the turret's own type is left out.
    return Frame(OptionWheel(
        Repeat(lTurret.size() - 1, [this](int) { return Make<BtnPlaceChangeTurretPresenter>().BIND(btns); })));
}

void PopupPlaceChangeTurret::OpenPopup(Vec2 posClick, Vec2i cell, TowerObject& turretObject, bool isForever) {
    PopupClick::OpenPopup(posClick, cell, true);
    posArray = cell;
    // For a sniper, the buttons get machine gun, cannon, time warping and radar in that order. The
    // turret's type has to be in `lTurret`, or five types would run past four buttons.
    auto button = btns.begin();
    for (ObjectType type : lTurret) {
        if (type != turretObject.ObjCfg().type) (*button++)->SetData(pos, posArray, type, turretObject, isForever);
    }
    Subscribe(turretObject.OnDestroyTower, [this] { Close(); });
}

void PopupPlaceChangeTurret::Start() {
    PopupClick::Start();
    // If the popup is already closing, ClosePopup has run and will not restore the flag, so
    // pausing now would leave the battle paused.
    if (IsClosing()) return;
    Observable<bool>& isPause = GamePlayManager::instance->isPause;
    // Read before the flag is overwritten, so that a battle paused earlier stays paused after the
    // popup closes.
    isAfterPause = isPause.Get();
    isPause.Set(true);

    // Selecting change_turret again leaves the popup open.
    Subscribe(From(GamePlayManager::instance->abilitySelect).Skip(1), [this](AbilityIndex selected) {
        if (selected != AbilityIndex::change_turret) Close();
    });
    CloseWhenCardChanges();
    for (const auto& button : btns) button->SetOnClick([this] { Close(); });
}

void PopupPlaceChangeTurret::ClosePopup() {
    if (isAfterPause) GamePlayManager::instance->isPause.Set(*isAfterPause);
    PopupClick::ClosePopup();
}

Task<Vec2> PopupPlaceChangeTurret::GetPosBtn(ObjectType type) {
    return PointOnceOpen(btns, [type](const auto& button) { return button.type == type; });
}

}  // namespace redoubt
