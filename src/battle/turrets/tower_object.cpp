#include "battle/turrets/tower_object.h"

#include "battle/combat/formula.h"
#include "battle/field/map_controller.h"
#include "battle/modes/game_play_manager.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/overlay/turret_widgets.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/general_config.h"
#include "config/tables/turret_config.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/common/time_controller.h"
#include "player/controllers/tower_controller.h"

namespace redoubt {
namespace {

/// Seconds of real time for which the old level stays beside the new one.
constexpr double upgradeHandOver = 0.1;
constexpr float idleSpinDegreesPerSecond = 200;
constexpr int everlastingLevel = 3;

}  // namespace

void TowerObject::Start() {
    AddEventForAffectZone();
    // The manager's spawn waits for this flag, so the zone callbacks are in place before the
    // turret gets its level and range.
    isInit = true;
    Subscribe(isHero, [this] { RefreshHeroIcon(); });
    Subscribe(rangeRx, [this](float range) { affectZone->SetRadius(range); });
}

void TowerObject::OnSpawnTurret(const TurretSpawn& spawn) {
    SetObjectType(spawn.objectType, spawn.posArray);
    SetLevel(spawn.levelTurret, spawn.remainFire);
    SetBarrelRotation(spawn.rotation);
    LoadBase();
    LevelMax = ConfigManager::GetConfig<TurretConfig>().GetMaxLevel(objectType);
    // Shares the predecessor's modifier instead of copying it, so a damage card played on one of
    // them counts for the other too. Without one, the turret keeps its own.
    if (spawn.dmgModifier) dmgModifier = spawn.dmgModifier;
    amountApplyCardDmg = spawn.amountApplyCardDmg;
    EnableCooldownTimeLife(spawn.remainTimeLife);
    EnableHero();
    // Cuts the full hero time started above down to what was handed over. A new turret has 0 and
    // so is no hero; a successor with 4 s left goes on for 4 s.
    cooldownHero.SetRemain(std::max(spawn.remainHero, 0.0));
    if (spawn.towerBefore) StandInFor(*spawn.towerBefore);
    StartDisplayDebug();
}

void TowerObject::SetObjectType(ObjectType type, Vec2i cell) {
    objectType = type;
    posArray = cell;
}

void TowerObject::SetLevel(int newLevel, std::optional<float> carriedFire) {
    level = newLevel;
    // Drops the entry cached for the former type or level, so that the next line looks it up
    // afresh.
    objCfg = nullptr;
    const ObjectIndex index = ObjCfg().index;
    const int rangeLevel = TowerController::GetLvUpgrade(index, UpgradeType::attack_range)->Get();
    rangeTower = Formula::GetTurretAttackRange(index, rangeLevel).x;
    // Gives the zone its radius at once; the next `Update` replaces this with the buffed range.
    rangeRx.Set(rangeTower);
    remainFire = carriedFire;
}

const TurretConfigItem& TowerObject::ObjCfg() const {
    // Looked up once and then kept, so a change of type or level has to be followed by a reset, as
    // in `SetLevel`.
    if (!objCfg) objCfg = ConfigManager::GetConfig<TurretConfig>().GetObj(objectType, level);
    return *objCfg;
}

void TowerObject::LoadBase() {
    if (!imgBase) return;
    const MapTileTheme theme =
        ConfigManager::GetMapTheme(*GamePlayManager::stage, GamePlayManager::instance->gameModeType);
    const auto themed = std::ranges::find(objTowerBases, theme, &ObjTowerBase::theme);
    // A theme without an entry of its own gets the default footing.
    imgBase->sprite = themed != objTowerBases.end() ? themed->srBase : srDefaultBase;
}

void TowerObject::Update() {
    // Each countdown may end the turret. The later ones check `isDestroyed`, since the rest of
    // this frame still runs.
    CountHero();
    CountChange();
    CountLife();
    rangeRx.Set(GetAttackRange());
}

float TowerObject::GetAttackRange() const {
    return rangeTower * static_cast<float>(HeroFactor(BuffType::increase_attack_range_percent));
}

void TowerObject::AutoRotationBarrel() {
    // At 0.02 s a frame this is 200 * 0.02 = 4 degrees.
    SetBarrelRotation(GetBarrelRotation() + idleSpinDegreesPerSecond * TimeController::deltaTimeGame());
}

void TowerObject::UpdateLevel() {
    UpgradeLevelAsync().Forget();
}

// Hands over the hero time, the wait for the next shot and the damage buffs, but no remaining
// life: a level that wears out starts with a whole one.
Task<> TowerObject::UpgradeLevelAsync() {
    // By its cell, since one that has just been moved is still sliding there.
    TowerManager::instance
        ->SpawnTurret({.objectType = objectType,
                       .pos = MapController::instance->mapData->ArrToWorldPos(posArray),
                       .posArray = posArray,
                       .levelTurret = level + 1,
                       .rotation = GetBarrelRotation(),
                       .remainFire = remainFire,
                       .remainHero = cooldownHero.remain,
                       .dmgModifier = dmgModifier,
                       .amountApplyCardDmg = amountApplyCardDmg})
        .Forget();
    // Leaves the new turret time for its first-frame step and registration, so the cell is not
    // shown as empty in between.
    co_await Delay(upgradeHandOver);
    DestroyTurret();
}

void TowerObject::AddBuffDmg(float val) {
    dmgModifier->AddBuff(val);
    ++amountApplyCardDmg;
}

void TowerObject::EnableHero() {
    EnableHero(Formula::GetTimeActivity(ObjectIndex::hero, 0));
}

double TowerObject::HeroFactor(BuffType type) const {
    // The ability's buff is already a factor, hence 1 for a turret that is no hero.
    return isHero.Get() ? ConfigManager::GetConfig<AbilityConfig>().GetObj(ObjectIndex::hero)->GetBuff(type) : 1;
}

void TowerObject::CountHero() {
    // `EnableHero` just starts the countdown; the flag follows here, and its subscriber then shows
    // or removes the icon.
    isHero.Set(cooldownHero.IsCooling());
    cooldownHero.ReduceCooldownDefaultForGameplay();
    if (TextCooldownFire* overlay = ShownOverlay(); overlay && isHero.Get()) overlay->SetTextHero(cooldownHero.remain);
}

void TowerObject::RefreshHeroIcon() {
    // Called when the hero flag changes and when the turret is enabled, disabled or destroyed. It
    // compares what should be shown with what is, so repeated calls make no second icon.
    const bool wanted = isHero.Get() && IsActiveAndEnabled() && !isDestroyed;
    if (wanted && !iconBuffHero) iconBuffHero = InfoObjectPresenter::instance->SpawnBuffHeroAsync(Position());
    if (wanted || !iconBuffHero) return;
    // It fades when the hero's time is up, and goes at once when the turret does.
    std::exchange(iconBuffHero, nullptr)->Despawn(!isHero.Get());
}

void TowerObject::EnableCooldownChangeTower() {
    RestartCooldownChangeTower(Formula::GetTimeActivity(ObjectIndex::change_turret, 0));
}

void TowerObject::StandInFor(TowerObject& replaced) {
    towerBefore = replaced.towerBefore ? replaced.towerBefore : replaced;
    for (const Ref<TowerObject>& other : TowerManager::instance->GetTurrets(posArray)) {
        if (other->towerBefore == towerBefore) other->DestroyTurret();
    }
    // Hidden, not destroyed, so it stays listed and keeps the cell taken until its time comes
    // back.
    towerBefore->SetActiveTower(false);
    EnableCooldownChangeTower();
}

void TowerObject::CountChange() {
    if (!towerBefore || isDestroyed) return;
    if (cooldownChangeTurret.IsFinished()) return GiveWayToTowerBefore();
    if (TextCooldownFire* overlay = ShownOverlay()) overlay->SetTextChangeTower(cooldownChangeTurret.remain);
    cooldownChangeTurret.ReduceCooldownDefaultForGameplay();
}

void TowerObject::GiveWayToTowerBefore() {
    towerBefore->SetActiveTower(true);
    towerBefore->EnableHero(cooldownHero.remain);
    if (cooldownTimeLife) towerBefore->EnableTimeLife(remainTimeLife());
    DestroyTurret();
}

bool TowerObject::IsHaveTimeLife() const {
    // Levels 1 and 2 wear out in the random mode, level 3 does not.
    return GamePlayManager::instance->gameModeType == GameModeType::random && level != everlastingLevel;
}

void TowerObject::EnableCooldownTimeLife(std::optional<float> remain) {
    if (!IsHaveTimeLife()) return;
    // The widget is made once; a later call just starts the countdown anew.
    if (!timeLifeTurret) timeLifeTurret = InfoObjectPresenter::instance->SpawnTimeLife(Position(), posArray);
    cooldownTimeLife.emplace(ConfigManager::GetConfig<GeneralConfig>().GetTimeLifeTurret(ObjCfg().index));
    // Changes what is left but not the duration, which stays the whole life; `AddTimeLife` works
    // out the spent part from it.
    if (remain) cooldownTimeLife->remain = *remain;
}

float TowerObject::remainTimeLife() const {
    return cooldownTimeLife ? static_cast<float>(cooldownTimeLife->remain) : 0;
}

void TowerObject::EnableTimeLife(float remain) {
    // Does nothing for a turret without a life countdown, such as one of the lasting level.
    if (cooldownTimeLife) cooldownTimeLife->remain = remain;
}

void TowerObject::AddTimeLife(float valPrecent) {
    if (!cooldownTimeLife) return;
    // With 20 s left of 60, 40 s are spent; a value of 1.5 gives back 40 * 0.5 = 20 s.
    cooldownTimeLife->AddCooldown((cooldownTimeLife->duration - cooldownTimeLife->remain) * (valPrecent - 1));
}

void TowerObject::CountLife() {
    // The second check keeps a turret that `CountChange` has just ended from being handled again
    // in the same frame.
    if (!cooldownTimeLife || isDestroyed) return;
    if (cooldownTimeLife->IsFinished()) {
        // A stand-in spends the life of the turret that it hides, which would otherwise block the cell unseen.
        if (towerBefore) towerBefore->DestroyTurret();
        return DestroyTurret();
    }
    if (timeLifeTurret) timeLifeTurret->UpdateProgress(1 - static_cast<float>(cooldownTimeLife->Progress()));
    cooldownTimeLife->ReduceCooldownDefaultForGameplay();
}

void TowerObject::StartDisplayDebug() {
    // A hidden turret gets no text, so code that uses `txtCooldownFire` has to allow for null.
    if (!IsActiveAndEnabled()) return;
    if (txtCooldownFire) return txtCooldownFire->SetActive(true);
    txtCooldownFire = InfoObjectPresenter::instance->SpawnCooldownFire(Position(), ObjCfg().size_collider * 2);
    txtCooldownFire->SetTextHero(cooldownHero.remain);
}

TextCooldownFire* TowerObject::ShownOverlay() const {
    // Null both when the timers are switched off and when there is no text, so callers need one
    // check.
    return GamePlayManager::instance->isEnableDisplayCooldownFire.Get() ? txtCooldownFire.Get() : nullptr;
}

void TowerObject::SetActiveTower(bool active) {
    // The hero icon is not handled below, because `OnEnable` and `OnDisable` refresh it.
    SetActive(active);
    if (TextCooldownFire* overlay = ShownOverlay()) overlay->SetActive(active);
    if (timeLifeTurret) timeLifeTurret->SetActive(active);
}

void TowerObject::MoveTo(Vec2 pos, Vec2i cell, float seconds) {
    // Changed before the slide, so searches by cell find the turret at its new place at once.
    posArray = cell;
    if (timeLifeTurret) timeLifeTurret->SetActive(false);
    // Ends a slide that is still running, or the two would pull the turret to different places.
    KillTweens(GetNode());
    TweenMove(GetNode(), pos, seconds).OnUpdate([this] { PlaceWidgets(); }).OnComplete([this] {
        PlaceWidgets();
        // Shown again after `PlaceWidgets` has hidden it, unless the turret itself was hidden
        // during the slide.
        if (timeLifeTurret) timeLifeTurret->SetActive(GetNode().IsActive());
    });
}

void TowerObject::PlaceWidgets() {
    if (iconBuffHero) iconBuffHero->GetNode().SetPosition(Position());
    if (txtCooldownFire) txtCooldownFire->GetNode().SetPosition(Position());
    if (!timeLifeTurret) return;
    timeLifeTurret->GetNode().SetPosition(Position());
    // Tells the life widget its new cell, then hides it again for as long as the turret slides.
    timeLifeTurret->OnSpawn(posArray);
    timeLifeTurret->SetActive(false);
}

void TowerObject::OnEnable() {
    RefreshHeroIcon();
}

void TowerObject::OnDisable() {
    // The presenter may already be gone when the whole scene is torn down.
    if (InfoObjectPresenter::instance) RefreshHeroIcon();
}

void TowerObject::DestroyTurret() {
    // An ending can be asked for twice, as when a turret wears out during its upgrade and the
    // delayed call follows. The flag is set first, so calls made from the steps below also return
    // here.
    if (std::exchange(isDestroyed, true)) return;
    // The reference is cleared as the widget is given back, so later steps and a running slide
    // skip it.
    if (timeLifeTurret) InfoObjectPresenter::instance->DespawnUI(std::exchange(timeLifeTurret, nullptr)->GetNode());
    if (txtCooldownFire) InfoObjectPresenter::instance->DespawnUI(std::exchange(txtCooldownFire, nullptr)->GetNode());
    // Comes before the signal, so listeners find the turret gone from the list and its cell
    // already up to date.
    TowerManager::instance->RemoveTurret(*this);
    OnDestroyTower.Emit();
    // With `isDestroyed` set, this can only take the icon away.
    RefreshHeroIcon();
    GetNode().Destroy();
}

}  // namespace redoubt
