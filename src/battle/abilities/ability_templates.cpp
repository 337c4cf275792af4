/*
 * Builds the nodes of each ability object in code: the logic with its zone, the picture, and the
 * particles and loops around it. AbilityTemplates pairs the builders with their abilities, and
 * AbilityManager runs one at each spawn, before it sets the position and the row. A builder
 * therefore cannot use the final range or duration; BlastRing and Dwindle read those from the
 * ability later.
 */
#include "battle/abilities/ability_templates.h"

#include "battle/abilities/lasting_abilities.h"
#include "battle/abilities/mine.h"
#include "battle/combat/layers.h"
#include "battle/combat/template_parts.h"
#include "battle/effects/effect_playback.h"
#include "framework/components/vfx_stun.h"

namespace redoubt {
namespace {

// What is placed on the road lies beneath those who walk it; what is placed on an airway floats over the aircraft.
constexpr int onRoad = SortingLayerGame::Vfx_under_enemy;
constexpr int onAirway = SortingLayerGame::Vfx_above_air_enemy;
// The order within one layer, from 10 to 12: rings and clouds lie under the body, and lights over
// it.
enum Order { auraOrder = 10, bodyOrder, lightOrder };

template <class Ability>
Ability& AddAbility(Node& node) {
    auto& ability = node.Add<Ability>();
    // Every template needs this: SetObjectCfg sizes the zone through this reference as soon as the
    // object is made.
    ability.affectZone = AffectZone::AddTo(node, LayerObject::LayerEnemies);
    return ability;
}

/// The ability's own picture, which springs into place.
Node& AddBody(Node& node, int layer) {
    // The pop-in gets a node of its own, apart from the picture's node that is returned, so
    // callers can animate the picture without disturbing it.
    Node& holder = node.AddChild("body");
    AddPopIn(holder);
    return AddBattleSprite(holder, "ability/" + node.name, layer, bodyOrder).GetNode();
}

/// Shrinks the picture of an ability that simply runs out, in its last moment.
class Dwindle final : public Component {
public:
    explicit Dwindle(const AbilityObject& ability) : ability(ability) {}

private:
    // Runs after the frame's Update calls, so it has the last word over a scale set there.
    void LateUpdate() override {
        constexpr double seconds = 0.25;
        // The share of the last quarter second that is left. With 0.0625 seconds to go it is 0.25,
        // and the root of that gives a scale of 0.5, so the picture shrinks slowly at first and
        // fast at the end.
        const auto left = static_cast<float>(ability.remainCooldownActivity() / seconds);
        // Until the last quarter second the scale is left to the pop-in. The max keeps a countdown
        // that has run below zero from giving the root of a negative number.
        if (left < 1) GetNode().SetLocalScale(std::sqrt(std::max(left, 0.f)));
    }

    const AbilityObject& ability;
};

Node& AddLastingBody(AbilityObject& ability, int layer) {
    Node& body = AddBody(ability.GetNode(), layer);
    // Dwindle goes on the parent because the callers put their loops on the body itself: the two
    // scales multiply and do not overwrite each other.
    body.Parent()->Add<Dwindle>(ability);
    return body;
}

// The ability's countdown runs on game time, so its loop is tied to the same clock.
void LoopOnGameTime(Node& node, float seconds, AnimationTrack track) {
    FollowGameTime(AddLoop(node, seconds, {std::move(track)}));
}

/// Shows how far a blast will reach.
class BlastRing final : public Component {
public:
    BlastRing(const AbilityObject& ability, SpriteRenderer& ring) : ability(ability), ring(ring) {}

private:
    // Read at Start because the range is worked out only after the template has run. The size is
    // twice the radius: a range of 1.5 tiles gives a ring of 3 by 3. A later change of the range
    // is not followed.
    void Start() override { ring.size = Vec2{2, 2} * ability.rangeAffectZone; }

    const AbilityObject& ability;
    SpriteRenderer& ring;
};

// Shared by Mine and SonicStrike, which differ in layer, sound and ring colour. These are captured
// by value, since the template is run at each spawn, long after this call.
template <class Charge>
Template Explosive(int layer, AudioKey sound, Color ringColor) {
    return [=](Node& node) {
        auto& charge = AddAbility<Charge>(node);
        charge.audioKey = sound;
        // The light is a second sprite over the body, found by the node's name with "_light"
        // added. The body comes from AddBody, without Dwindle, so a charge does not shrink before
        // its end.
        charge.srMineRed = AddBattleSprite(AddBody(node, layer), "ability/" + node.name + "_light", layer, lightOrder);
        // The light starts invisible; the charge holds the renderer, through which its alpha can
        // be raised.
        charge.srMineRed->color.a = 0;

        SpriteRenderer& ring = AddBattleSprite(node, "mark/range", layer, auraOrder);
        ring.color = ringColor;
        node.Add<BlastRing>(charge, ring);
    };
}

void BuildEmpBomb(Node& node) {
    Node& body = AddLastingBody(AddAbility<EmpBomb>(node), onRoad);
    node.Add<VfxStun>();
    LoopOnGameTime(body, 1, PulseTrack(body, 1.07f));
    // Seven clouds a second, living about 1.15 seconds each, keep some eight in view. Each starts
    // and ends fully transparent, so none pops in or out. They drift above the enemies, while the
    // bomb itself lies beneath them.
    AddParticles(node,
                 {.sprite = BattleSprite("ability/radiation_cloud"),
                  .loop = true,
                  .rate = 7,
                  .lifetime = {0.9f, 1.4f},
                  .radius = {0.15f, 0.4f},
                  .speed = 0.18f,
                  .size = {0.45f, 0.75f},
                  .rotation = {0, 360},
                  .spin = {-40, 40},
                  .alphaOverLife = {{0, 0}, {0.3f, 0.5f}, {1, 0}},
                  .sizeOverLife = {{0, 0.6f}, {1, 1.2f}}},
                 SortingLayerGame::Above_enemy);
}

void BuildTempest(Node& node) {
    Node& body = AddLastingBody(AddAbility<Tempest>(node), onAirway);
    node.Add<VfxStun>();
    LoopOnGameTime(body, 1.4f, SpinTrack(body, -1));
    // Nine sparks a second that live about 0.16 seconds leave only one or two in view at a time,
    // which gives the flicker. They share the body's layer but have a lower order, so they come
    // out from behind it.
    AddParticles(node,
                 {.sprite = BattleSprite("fx/lightning"),
                  .loop = true,
                  .rate = 9,
                  .lifetime = {0.1f, 0.22f},
                  .radius = 0.45f,
                  .speed = 0.5f,
                  .size = {0.45f, 0.7f},
                  .stretch = {0.33f, 1},
                  .rotation = 90,
                  .alignToVelocity = true},
                 onAirway, auraOrder);
}

void BuildBarricade(Node& node) {
    Node& body = AddLastingBody(AddAbility<Barricade>(node), onRoad);
    LoopOnGameTime(body, 1.4f, PulseTrack(body, 1.04f));
}

void BuildBalloon(Node& node) {
    Node& body = AddLastingBody(AddAbility<Balloon>(node), onAirway);
    // The balloon bobs 0.05 up at a quarter of the loop and 0.05 down at three quarters. The first
    // and last keys are the same, so the loop closes without a jump.
    LoopOnGameTime(body, 2.4f, PositionTrack(body, {{0, {}}, {0.25f, {0, 0.05f}}, {0.75f, {0, -0.05f}}, {1, {}}}));
}

void BuildTeleport(Node& node) {
    auto& teleport = AddAbility<Teleport>(node);
    teleport.img = AddLastingBody(teleport, SortingLayerGame::Vfx);
    // The negative speed draws the sparks inwards. Born 0.6 to 0.8 from the centre, they travel
    // 0.6 in their lifetime and so go out at or near the middle.
    FollowGameTime(AddParticles(node,
                                {.sprite = BattleSprite("fx/twinkle"),
                                 .loop = true,
                                 .rate = 14,
                                 .lifetime = 0.6f,
                                 .radius = {0.6f, 0.8f},
                                 .speed = -1,
                                 .size = {0.12f, 0.22f},
                                 .color = Color::Hex(0xdcb8ff),
                                 .alphaOverLife = {{0, 0}, {0.3f, 1}, {1, 0.3f}}},
                                SortingLayerGame::Vfx, lightOrder));
}

/// A cold wave that rolls out over the whole map.
void BuildGas(Node& node) {
    constexpr int layer = SortingLayerGame::Vfx_above_overlay_base;
    constexpr Color frost = Color::Hex(0xc8f4ff);
    // SetObjectCfg gives gas one second, and the effects below must fit into it. The ring is done
    // after 0.8 seconds and the clock after 1; clouds that would live 1.05 seconds have nearly
    // faded by then.
    AddAbility<Gas>(node);
    // There is no steady rate, only one burst of 48, so a duration of 0.01 is enough. The wide
    // range of speeds spreads the clouds over the map, where a single speed would make them a thin
    // front.
    AddParticles(node,
                 {.sprite = BattleSprite("ability/frost_cloud"),
                  .duration = 0.01f,
                  .bursts = {{.count = 48}},
                  .lifetime = {0.8f, 1.05f},
                  .radius = {0, 1},
                  .speed = {4, 24},
                  .drag = 2.2f,
                  .size = {2.4f, 4.2f},
                  .rotation = {0, 360},
                  .spin = {-40, 40},
                  .alphaOverLife = {{0, 0}, {0.2f, 0.5f}, {1, 0}},
                  .sizeOverLife = {{0, 0.4f}, {1, 1.2f}}},
                 layer, auraOrder);
    // One ring grows from a twentieth of its size to the whole, from 1.2 to 24 across, and fades
    // out as it goes.
    AddParticles(node,
                 {.sprite = BattleSprite("fx/ring"),
                  .duration = 0.01f,
                  .bursts = {{.count = 1}},
                  .lifetime = 0.8f,
                  .size = 24,
                  .color = frost,
                  .alphaOverLife = {{0, 0.8f}, {1, 0}},
                  .sizeOverLife = {{0, 0.05f}, {1, 1}}},
                 layer, auraOrder);
    // Same layer as the clouds and the ring but a higher order, so the clock stays visible in
    // front of them.
    SpriteRenderer& clock = AddBattleSprite(node, "ability/gas", layer, bodyOrder);
    // The clock shoots up from 0.8 to 2 in the first fifth of the second and then creeps to 2.4.
    // It stays opaque for the first half and is gone as the object's time ends.
    AddAnimation(node, 1,
                 {ScaleTrack(clock.GetNode(), {{0, 0.8f}, {0.2f, 2}, {1, 2.4f}}),
                  ColorTrack(clock, {{0.5f, Color::White()}, {1, Color::White().WithAlpha(0)}})});
}

}  // namespace

// Lists the abilities that leave an object on the map. Hero and hammer are absent, so SpawnAbility
// gives null for them. For a new ability, an entry here is not enough: to be placed by a tap it
// must also be in groundAbilities or airwayAbilities.
std::vector<AbilityTemplate> AbilityTemplates() {
    return {{AbilityIndex::mine, Explosive<Mine>(onRoad, AudioKey::mine, Color::Hex(0xff5a4a, 0.8f))},
            {AbilityIndex::sonic_strike,
             Explosive<SonicStrike>(onAirway, AudioKey::sonnic_strike, Color::Hex(0x7fe7ff, 0.8f))},
            {AbilityIndex::emp_bomb, BuildEmpBomb},
            {AbilityIndex::tetempest, BuildTempest},
            {AbilityIndex::barricade, BuildBarricade},
            {AbilityIndex::balloon, BuildBalloon},
            {AbilityIndex::teleport, BuildTeleport},
            {AbilityIndex::gas, BuildGas}};
}

}  // namespace redoubt
