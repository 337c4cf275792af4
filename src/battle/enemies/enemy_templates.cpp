/*
 * Turns one table of enemy models into everything that depends on an enemy's kind. EnemyTemplates
 * gives the pool a named builder for each row. When such a builder runs, BuildEnemy picks a
 * routine by the row's index. Each routine starts from AddEnemy, which sets up the parts all
 * enemies share, and then adds its own: a walk, treads, a shadow or rotors. EnemyPoolKey,
 * EnemyEffectPlacements and EnemyTraces read the same rows, so a kind's name, effects and trail
 * stay in step with its body.
 */
#include "battle/enemies/enemy_templates.h"

#include "battle/combat/layers.h"
#include "battle/combat/template_parts.h"
#include "battle/enemies/altitude.h"
#include "battle/enemies/enemy_kinds.h"
#include "engine/assets/catalogue.h"
#include "engine/core/enum_names.h"

namespace redoubt {
namespace {

using enum ObjectIndex;

/// Lengths here are in the art's pixels. Each axle has a tread to its left and one to its right.
struct Treads {
    // Distance from the middle of the vehicle to the middle of a tread, used with both signs.
    float x = 0;
    Vec2 size{};
    std::vector<float> axlesAtY{};
};

// `at` is in art pixels, like the lengths in Treads, and is divided by PixelsPerUnit when the
// rotor is placed.
struct Rotor {
    Vec2 at;
    float scale;
};

struct Trail {
    float secondsApart;
    float tilesWide;
    // Rows that give only two numbers for their trail, such as the soldiers and the truck, keep
    // this rate.
    float fadeRate = 1;
};

// The rows of Models() fill these fields by position, so a new or moved field means changing the
// rows too. Treads and rotors come last because most rows leave out one or both.
struct EnemyModel {
    ObjectIndex index;
    std::string_view poolKey;
    int layer;
    /// About how many tiles it spans, which sizes the effects that it wears.
    float span;
    Trail trail;
    Treads treads{};
    std::vector<Rotor> rotors{};
};

constexpr Trail jetTrail{0.07f, 0.2f, 1.4f};
constexpr Trail freighterTrail{0.14f, 0.34f, 0.9f};

/// How large an aircraft looks at the end of its route: a fighter dives into the base, a carrier only sets down.
constexpr float divedScale = 0.45f;
constexpr float landedScale = 0.86f;

// The table is built on the first call and lives until the program ends. The pool's builders keep
// references to its rows, so it must stay static and unchanged.
const std::vector<EnemyModel>& Models() {
    using namespace LayerObject;
    // The number of axles decides the number of treads. The jeep's {23, -23} with x = 25 gives
    // four short ones at (±25, ±23), while a tank's single axle at 0 gives two long ones, one on
    // each side.
    static const std::vector<EnemyModel> models{
        {soldier_01, "soldier-1", SOLDIER_1, 0.55f, {0.36f, 0.16f}},
        {soldier_02, "soldier-2", SOLDIER_2, 0.68f, {0.44f, 0.2f}},
        {jeep, "jeep", JEEP, 0.75f, {0.1f, 0.58f, 2}, {25, {10, 18}, {23, -23}}},
        {truck, "truck", TRUCK, 0.9f, {0.19f, 0.66f}, {29, {10, 18}, {33, -14, -36}}},
        {tank_01, "tank-1", TANK_1, 0.75f, {0.2f, 0.58f}, {25, {12, 62}, {0}}},
        {tank_02, "tank-2", TANK_2, 0.85f, {0.24f, 0.66f, 0.9f}, {29, {12, 72}, {0}}},
        {tank_03, "tank-3", TANK_3, 0.95f, {0.28f, 0.75f, 0.8f}, {33, {12, 82}, {0}}},
        {tank_04, "tank-4", TANK_4, 1.05f, {0.35f, 0.82f, 0.7f}, {36, {16, 92}, {0}}},
        {tank_05, "tank-5", TANK_5, 1.25f, {0.45f, 0.98f, 0.6f}, {43, {16, 108}, {0}}},
        {fighter_aircraft_01, "fighter-aircraft-1", AIR_CRAFT, 0.8f, jetTrail},
        {fighter_aircraft_02, "fighter-aircraft-2", AIR_CRAFT, 0.9f, jetTrail},
        {fighter_aircraft_03, "fighter-aircraft-3", AIR_CRAFT, 0.95f, jetTrail},
        {fighter_aircraft_04, "fighter-aircraft-4", AIR_CRAFT, 1, jetTrail},
        {carrier_aircraft_01, "carrier-aircraft-1", AIR_CRAFT, 1.05f, freighterTrail, {}, {{{0, 14}, 1}}},
        {carrier_aircraft_02,
         "carrier-aircraft-2",
         AIR_CRAFT,
         1.2f,
         freighterTrail,
         {},
         {{{0, 44}, 0.85f}, {{0, -44}, 0.85f}}},
        {carrier_aircraft_03,
         "carrier-aircraft-3",
         AIR_CRAFT,
         1.2f,
         freighterTrail,
         {},
         {{{56, 8}, 0.7f}, {{-56, 8}, 0.7f}}},
        {carrier_aircraft_04, "carrier-aircraft-4", AIR_CRAFT, 1.3f, freighterTrail},
        {carrier_aircraft_05, "carrier-aircraft-5", AIR_CRAFT, 1.35f, freighterTrail},
        {carrier_aircraft_06, "carrier-aircraft-6", AIR_CRAFT, 1.45f, freighterTrail},
    };
    return models;
}

// Pictures are found by the enumerator's name and not by poolKey, so renaming an enumerator also
// changes which art is looked up.
std::string ArtKey(const EnemyModel& model) {
    return "enemy/" + EnumName(model.index);
}

// Adds the component and the parts common to all enemies, and returns it so that the caller can go
// on. Callers rely on img and spriteRenderers being filled in by then.
template <class Kind>
Kind& AddEnemy(Node& node, const EnemyModel& model) {
    const bool flies = model.layer == LayerObject::AIR_CRAFT;
    auto& enemy = node.Add<Kind>();
    enemy.img = node.AddChild("img");
    enemy.parentEffect = node.AddChild("parentEffect");
    SpriteRenderer& body =
        AddBattleSprite(*enemy.img, ArtKey(model), flies ? SortingLayerGame::Air_enemy : SortingLayerGame::Enemy);
    enemy.spriteRenderers = {&body};
    // The body is always the first entry; treads and rotors are pushed on after it with the number
    // 2.
    enemy.layers = {{0, {&body}}};

    node.tag = TagObject::ENEMY;
    node.layer = model.layer;
    enemy.circleCollider = node.Add<CircleCollider>();
    // Only different kinds care that they overlap, and each ground kind has a layer to itself.
    const LayerMask ownKind = flies ? 0 : MaskOf(model.layer);
    // A jeep's mask leaves out JEEP, so two jeeps ignore each other. All aircraft share AIR_CRAFT,
    // so taking that out would also hide different kinds from one another; for them nothing is
    // removed.
    enemy.circleCollider->touchesLayers = MaskOf(LayerObject::ZONE) | (LayerObject::LayerEnemies & ~ownKind);
    return enemy;
}

void BuildSoldier(Node& node, const EnemyModel& model) {
    auto& soldier = AddEnemy<SoldierObject>(node, model);
    const auto steps = Catalogue::Frames("battle/" + ArtKey(model) + "_walk_");
    // The track drives the body that AddEnemy made, swapping its sprite for the walking frames.
    soldier.animator = AddLoop(node, 0.55f, {FrameTrack(*soldier.spriteRenderers.front(), steps)});
    // The fallen picture hangs under img as well but is kept out of spriteRenderers and layers,
    // which hold just the walking body.
    soldier.imgDie = AddBattleSprite(*soldier.img, "enemy/soldier_fallen", SortingLayerGame::Enemy);
}

// Lays out one strip for each end of each axle and hands them all to a single renderer, so every
// tread of a vehicle is drawn by one component on the img node.
void BuildVehicle(Node& node, const EnemyModel& model) {
    auto& vehicle = AddEnemy<VehicleObject>(node, model);
    std::vector<Rect> strips;
    for (float y : model.treads.axlesAtY) {
        for (float x : {-model.treads.x, model.treads.x})
            strips.push_back(Rect::Around(ArtPixels(x, y), model.treads.size / PixelsPerUnit));
    }
    auto& treads = vehicle.img->Add<TreadRenderer>(BattleSprite("enemy/tread"), std::move(strips));
    treads.sortingLayer = SortingLayerGame::Enemy;
    vehicle.wheets = treads;
    vehicle.layers.push_back({2, {&treads}});
}

// Adds the shadow and the Altitude that works on both. `groundScale` is the size at the end of the
// route, so a fighter and a carrier differ in that number and in their component.
template <class Kind>
Kind& AddAircraft(Node& node, const EnemyModel& model, float groundScale) {
    auto& aircraft = AddEnemy<Kind>(node, model);
    // Every aircraft needs a second picture, named like its body with "_shadow" at the end.
    Node& shadow = AddBattleSprite(*aircraft.img, ArtKey(model) + "_shadow", SortingLayerGame::Vfx).GetNode();
    node.Add<Altitude>(aircraft, shadow, groundScale);
    return aircraft;
}

// Rotors are optional: each one in the row becomes a sprite over the body, with its own entry in
// layers and its own track in one shared loop.
void BuildCarrier(Node& node, const EnemyModel& model) {
    auto& carrier = AddAircraft<CarrierAircraftObject>(node, model, landedScale);
    std::vector<AnimationTrack> spins;
    float turns = 1;
    for (const auto& [at, scale] : model.rotors) {
        SpriteRenderer& rotor = AddBattleSprite(*carrier.img, "enemy/rotor", SortingLayerGame::Air_enemy);
        rotor.GetNode().SetLocalPosition(at / PixelsPerUnit);
        rotor.GetNode().SetLocalScale(scale);
        carrier.layers.push_back({2, {&rotor}});
        // `exchange` hands over the current direction and flips it for the next rotor, so a pair
        // turns opposite ways: 1 for the first, -1 for the second.
        spins.push_back(SpinTrack(rotor.GetNode(), std::exchange(turns, -turns)));
    }
    // The last three carriers have no rotors, so no loop is made and `anim` is left as it was.
    if (!spins.empty()) carrier.anim = AddLoop(node, 0.45f, std::move(spins));
}

// The tests compare enumerators by order: soldiers, then vehicles up to tank_05, then fighters,
// then carriers. fighter_aircraft_02, for one, fails all three and reaches the last line. A new
// kind must be placed in the enum within the range of its group, or it gets the wrong builder.
void BuildEnemy(Node& node, const EnemyModel& model) {
    if (model.index <= soldier_02) return BuildSoldier(node, model);
    if (model.index <= tank_05) return BuildVehicle(node, model);
    if (model.index >= carrier_aircraft_01) return BuildCarrier(node, model);
    AddAircraft<AircraftObject>(node, model, divedScale);
}

}  // namespace

ObjectPool::Entries EnemyTemplates() {
    ObjectPool::Entries entries;
    for (const EnemyModel& model : Models()) {
        // The builder runs long after this loop has ended. Capturing `model` by reference works
        // because it names a row of the static table and not a local copy.
        entries.push_back(
            {.name = std::string(model.poolKey), .build = [&model](Node& node) { BuildEnemy(node, model); }});
    }
    return entries;
}

// Searches the rows one by one. The view points at a string literal, so callers may keep it.
std::string_view EnemyPoolKey(ObjectIndex kind) {
    const auto model = std::ranges::find(Models(), kind, &EnemyModel::index);
    return model == Models().end() ? "" : model->poolKey;
}

EffectEnemyConfig EnemyEffectPlacements() {
    EffectEnemyConfig config;
    for (const EnemyModel& model : Models()) {
        // Everything worn is scaled from the span. For the jeep, 0.75 gives a slow dial of 1.125,
        // a stun ring of 0.9, a burn of 0.75 raised by 0.09, and stars at 0.285.
        const Vec2 size{model.span, model.span};
        config.effectEnemyObjects.push_back({.objectIndex = model.index,
                                             .effectDebuff = {.size = size * 1.5f},
                                             .efectStun = {.size = size * 1.2f},
                                             .effectRust = {.pos = {0, model.span * 0.12f}, .size = size},
                                             .posStar = model.span * 0.38f});
    }
    return config;
}

TraceConfig EnemyTraces() {
    TraceConfig config;
    for (const EnemyModel& model : Models()) {
        // The order here is not that of Trail: the fade rate comes first. The jeep's {0.1, 0.58,
        // 2} is passed on as 2, 0.1, 0.58.
        config.traceObjects.push_back(
            {model.index, model.trail.fadeRate, model.trail.secondsApart, model.trail.tilesWide});
    }
    return config;
}

}  // namespace redoubt
