/*
 * Turns each row of the turret model table into a function that builds that turret on a given
 * node. BuildTurret chooses the tower class from the model's type, AddTurret sets up what all
 * kinds share, and BuildGun or BuildTimeWarper adds the rest. AddTurret has to run first, since
 * the later steps use the barrel node and the head picture that it creates.
 */
#include "battle/turrets/turret_templates.h"

#include "battle/combat/layers.h"
#include "battle/combat/template_parts.h"
#include "battle/effects/effect_playback.h"
#include "battle/projectiles/muzzle_object.h"
#include "battle/projectiles/projectile_templates.h"
#include "battle/turrets/gun_towers.h"
#include "battle/turrets/support_towers.h"
#include "battle/turrets/turret_models.h"
#include "engine/core/enum_names.h"
#include "map/tiles/tile_art.h"

namespace redoubt {
namespace {

/// The parts of a turret, back to front.
enum Order { footingOrder, auraOrder, baseOrder, floorOrder, barrelOrder, headOrder, markOrder };

/// What turns is drawn larger than its base, so that a kind is told at a glance.
constexpr float headScale = 1.18f;

/// How a kind of gun looks as it fires.
struct Firing {
    std::string_view muzzle;
    Color light;
    // How far the tube jumps back, in the art's pixels. The head moves a quarter of that: 4 for
    // the cannon's 16.
    float recoilPixels;
    float recoilSeconds;
};

constexpr Firing machineGunFiring{"fx/muzzle_gun", Color::Hex(0xffd873), 8, 0.14f};
constexpr Firing cannonFiring{"fx/muzzle_cannon", Color::Hex(0xff9a3d), 16, 0.45f};
constexpr Firing sniperFiring{"fx/muzzle_sniper", Color::Hex(0x8dff9c), 14, 0.5f};

SpriteRenderer& AddPart(Node& parent, const TurretModel& model, std::string_view part, Order order) {
    return AddBattleSprite(parent, fmt::format("turret/{}_{}", EnumName(model.index), part), SortingLayerGame::Turret,
                           order);
}

/// The dust that a turret raises as it is set down.
void AddLandingDust(Node& node) {
    AddParticles(node,
                 {.sprite = BattleSprite("fx/smoke"),
                  .duration = 0.01f,
                  .bursts = {{.count = 12}},
                  .lifetime = {0.3f, 0.5f},
                  .radius = 0.4f,
                  .speed = {0.9f, 1.6f},
                  .drag = 4,
                  .size = {0.25f, 0.42f},
                  .rotation = {0, 360},
                  .alphaOverLife = {{0, 0.7f}, {1, 0}}},
                 SortingLayerGame::Turret, footingOrder - 1);
}

// The subscription keeps a reference to the aura's node, so that node must outlive any change of
// isHero.
void AddHeroAura(TowerObject& turret) {
    Node& aura = AddBattleSprite(turret.GetNode(), "fx/hero_aura", SortingLayerGame::Turret, auraOrder).GetNode();
    AddLoop(aura, 6, {SpinTrack(aura)});
    aura.Add<BuffObject>();
    turret.Subscribe(turret.isHero, [&aura](bool isHero) { aura.SetActive(isHero); });
}

template <class Turret>
Turret& AddTurret(Node& node, const TurretModel& model, LayerMask notices) {
    node.name = EnumName(model.index);
    auto& turret = node.Add<Turret>();
    turret.objectType = model.type;
    turret.level = GetLevelTower(model.index);
    turret.affectZone = AffectZone::AddTo(node, notices);

    for (MapTileTheme theme : enumValues<MapTileTheme>)
        turret.objTowerBases.push_back({theme, Sprite(TileKey(theme, "turret_base"))});
    // The first theme's base doubles as the default, so the list of themes must not be empty.
    turret.srDefaultBase = turret.objTowerBases.front().srBase;
    turret.imgBase = node.AddChild("imgBase").Add<SpriteRenderer>(Sprite(), SortingLayerGame::Turret, footingOrder);
    AddLandingDust(node);
    AddHeroAura(turret);

    // The pop-in is put on the body alone; footing, dust and aura hang on the turret's own node
    // and stay out of it.
    Node& body = node.AddChild("body");
    AddPopIn(body);
    AddPart(body, model, "base", baseOrder);
    turret.barrel = body.AddChild("barrel");
    // Enlarges everything below this node, barrels and mouths included: a muzzleX of 58 ends up at
    // 58 * 1.18, about 68 art pixels from the centre.
    turret.barrel->SetLocalScale(headScale);
    turret.imgBodyTower = AddPart(*turret.barrel, model, "head", headOrder);
    return turret;
}

ObjectBarrel AddBarrel(TowerGunObject& gun, const TurretModel& model, const Firing& firing, float y) {
    Node& mount = gun.barrel->AddChild("mount");
    mount.SetLocalPosition(ArtPixels(0, y));
    SpriteRenderer& tube = AddPart(mount, model, "barrel", barrelOrder);
    Node& mouth = mount.AddChild("pointFile");
    mouth.SetLocalPosition(ArtPixels(model.muzzleX, 0));

    // The part jumps back by the full distance, returns to a third of it and ends at rest: 16
    // pixels give -16, about -5.3, then 0.
    const auto kick = [](Node& part, float pixels) {
        return PositionTrack(part,
                             {{0, {}}, {0.12f, ArtPixels(-pixels, 0)}, {0.5f, ArtPixels(-pixels / 3, 0)}, {1, {}}});
    };
    // Each barrel has an animator of its own, but all their clips also move the one shared head.
    auto& animator = mount.Add<Animator>();
    animator.AddClip({.name = "fire",
                      .duration = firing.recoilSeconds,
                      .tracks = {kick(tube.GetNode(), firing.recoilPixels),
                                 kick(gun.imgBodyTower->GetNode(), firing.recoilPixels / 4)}});
    return {animator, mouth, tube, AddMuzzle(mouth, firing.muzzle, firing.light)};
}

BuffObject& AddRangeBuffMark(Node& node) {
    Node& mark = AddBattleSprite(node, "mark/range_buff", SortingLayerGame::Turret, markOrder).GetNode();
    mark.SetLocalPosition(ArtPixels(40, -40));
    AddLoop(mark, 1.2f, {PulseTrack(mark, 1.15f)});
    mark.SetActive(false);
    return mark.Add<BuffObject>();
}

template <class Gun>
void BuildGun(Node& node, const TurretModel& model, const Firing& firing) {
    node.tag = TagObject::TOWER_GUN;
    auto& gun = AddTurret<Gun>(node, model, LayerObject::LayerEnemies);
    // One barrel for each listed line, so machine_gun_03 gets three, at 15, 0 and -15.
    for (float y : model.barrelsAtY) gun.barrels.push_back(AddBarrel(gun, model, firing, y));
    gun.buffObject = AddRangeBuffMark(node);

    // BuildTurret gives the radar's zone the mask of this layer, so a gun on another layer would
    // not match it.
    node.layer = LayerObject::TURRET;
    gun.circleCollider = node.Add<CircleCollider>(0);
    gun.circleCollider->touchesLayers = MaskOf(LayerObject::ZONE);
}

void BuildTimeWarper(Node& node, const TurretModel& model) {
    auto& warper = AddTurret<TimeWarper>(node, model, LayerObject::LayerEnemies);
    // The barrel's parent is the body, so the floor pops in with it but is not enlarged by
    // headScale.
    warper.img2Floor = AddPart(*warper.barrel->Parent(), model, "floor", floorOrder).GetNode();
}

void BuildTurret(Node& node, const TurretModel& model) {
    switch (model.type) {
        case ObjectType::machine_gun_tower: return BuildGun<MachineGunTower>(node, model, machineGunFiring);
        case ObjectType::cannon_tower: return BuildGun<CannonTower>(node, model, cannonFiring);
        case ObjectType::sniper_tower: return BuildGun<SniperTower>(node, model, sniperFiring);
        case ObjectType::time_warping_tower: return BuildTimeWarper(node, model);
        // Any type without a case above becomes a radar, so a new kind needs a case of its own.
        default: AddTurret<RadarTower>(node, model, MaskOf(LayerObject::TURRET));
    }
}

}  // namespace

TowerManager::TemplatesByType TurretTemplates() {
    TowerManager::TemplatesByType templates;
    // The table runs from the first level up, so a template's position in its type's list is the
    // level less one: cannon_02 is at 1. The lambda holds its own copy of the model.
    for (const TurretModel& model : TurretModels())
        templates[model.type].push_back([model](Node& node) { BuildTurret(node, model); });
    return templates;
}

}  // namespace redoubt
