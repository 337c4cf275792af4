#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/combat/affect_zone.h"
#include "battle/combat/buff_or_debuff_modifier.h"
#include "config/enums/modes.h"
#include "config/enums/objects.h"
#include "engine/assets/sprite.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "framework/common/cooldown.h"

namespace redoubt {

class IconBuffHero;
class SpriteRenderer;
class TextCooldownFire;
class TimeLifeTurret;
class TowerObject;
struct TurretConfigItem;

/// A turret to place, and what it takes over from the one that it succeeds. The defaults make a new one of level 1.
struct TurretSpawn {
    ObjectType objectType = ObjectType::undefined;
    Vec2 pos{};
    Vec2i posArray{};
    int levelTurret = 1;
    /// Of the barrel, in degrees.
    float rotation = 0;
    /// Seconds to the first shot; a whole interval without it.
    std::optional<float> remainFire{};
    double remainHero = 0;
    /// Makes the new turret a stand-in: this one is hidden until the change ability's time is up.
    /// An earlier stand-in for the same turret is destroyed.
    Ref<TowerObject> towerBefore{};
    /// Seconds left to live in the random mode; a whole life without it.
    std::optional<float> remainTimeLife{};
    std::shared_ptr<BuffOrDebuffModifier> dmgModifier{};
    int amountApplyCardDmg = 0;
};

/// The footing that a turret has in one theme.
struct ObjTowerBase {
    MapTileTheme theme{};
    Sprite srBase;
};

/// What all turrets share: a cell, a level, a zone and the hero, stand-in and life-time countdowns.
/// A level never changes in place: an upgrade or a change of kind puts a new turret on the same cell.
class TowerObject : public Component {
public:
    /// For `TowerManager`, once the first-frame step has run.
    virtual void OnSpawnTurret(const TurretSpawn& spawn);
    virtual void SetLevel(int newLevel, std::optional<float> carriedFire);
    /// Places the next level on this cell, and destroys this turret a moment later.
    virtual void UpdateLevel();
    /// The radius within which it acts now, with every buff.
    virtual float GetAttackRange() const;
    /// Shows the developers' overlay.
    virtual void StartDisplayDebug();

    /// The only way in which a turret ends. A second call does nothing.
    void DestroyTurret();
    /// Shows or hides the turret along with its widgets. A hidden one does nothing, and its countdowns stand still.
    void SetActiveTower(bool active);
    /// Belongs to the new cell at once, and slides there in that many seconds of real time.
    void MoveTo(Vec2 pos, Vec2i cell, float seconds);

    const TurretConfigItem& ObjCfg() const;
    bool IsLevelMax() const { return level == LevelMax; }
    Vec2 Position() const { return GetNode().Position(); }
    void SetObjectType(ObjectType type, Vec2i cell);
    void SetBarrelRotation(float degrees) { barrel->SetRotation(degrees); }
    /// In [0, 360).
    float GetBarrelRotation() const { return barrel->Rotation(); }

    void EnableCooldownChangeTower();
    void RestartCooldownChangeTower(float duration) { cooldownChangeTurret.Restart(duration); }
    double RemainCooldownChangeTurret() const { return cooldownChangeTurret.remain; }
    /// Whether it is a stand-in.
    bool IsTowerVirtual() const { return cooldownChangeTurret.IsCooling(); }
    TowerObject* GetTowerBefore() const { return towerBefore.Get(); }

    /// For the hero ability's time, or for that many seconds.
    void EnableHero();
    void EnableHero(double remain) { cooldownHero.Restart(remain); }
    double GetRemainCooldownHero() const { return cooldownHero.remain; }

    /// In the random mode every turret below the top level wears out.
    bool IsHaveTimeLife() const;
    /// 0 for a turret that does not wear out.
    float remainTimeLife() const;
    void EnableTimeLife(float remain);
    /// Gives back a share of the life that is spent: 1.5 gives back half.
    void AddTimeLife(float valPrecent);
    /// Applies one damage card.
    void AddBuffDmg(float val);

    ObjectType objectType = ObjectType::undefined;
    int level = 1;
    int LevelMax = 0;
    /// Column and row.
    Vec2i posArray;
    /// The range of this level, before buffs.
    float rangeTower = 0;
    bool isInit = false;
    Observable<bool> isHero;
    /// `GetAttackRange`, as of this frame.
    Observable<float> rangeRx;
    /// Shared with the turrets that succeed this one or stand in for it.
    std::shared_ptr<BuffOrDebuffModifier> dmgModifier = std::make_shared<BuffOrDebuffModifier>(true);
    int amountApplyCardDmg = 0;
    Signal<> OnDestroyTower;

    // Wired by the template.
    std::vector<ObjTowerBase> objTowerBases;
    Sprite srDefaultBase;
    Ref<Node> barrel;
    Ref<AffectZone> affectZone;
    Ref<SpriteRenderer> imgBase;
    Ref<SpriteRenderer> imgBodyTower;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    virtual void AddEventForAffectZone() {}

    void EnterAffectZone(AffectZone::Callback callback) { affectZone->AddCallbackEnterTriger(std::move(callback)); }
    void ExitAffectZone(AffectZone::Callback callback) { affectZone->AddCallbackExitTrigger(std::move(callback)); }
    void AutoRotationBarrel();
    /// The hero ability's factor of that kind while this is a hero, else 1.
    double HeroFactor(BuffType type) const;
    /// The developers' overlay, while its timers are shown.
    TextCooldownFire* ShownOverlay() const;

    std::optional<float> remainFire;
    Ref<TextCooldownFire> txtCooldownFire;

private:
    Task<> UpgradeLevelAsync();
    void LoadBase();
    void StandInFor(TowerObject& replaced);
    void EnableCooldownTimeLife(std::optional<float> remain);
    void RefreshHeroIcon();
    void PlaceWidgets();
    void CountHero();
    void CountChange();
    void CountLife();
    void GiveWayToTowerBefore();

    mutable const TurretConfigItem* objCfg = nullptr;
    Ref<TowerObject> towerBefore;
    Cooldown cooldownChangeTurret;
    Cooldown cooldownHero;
    std::optional<Cooldown> cooldownTimeLife;
    Ref<TimeLifeTurret> timeLifeTurret;
    Ref<IconBuffHero> iconBuffHero;
    bool isDestroyed = false;
};

}  // namespace redoubt
