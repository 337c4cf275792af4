/*
 * Holds the builders of the effects an enemy wears, and hands them to the EnemyManager as
 * templates. Nothing is built at that point. When a template runs, it looks up through its parents
 * for the wearer and picks a sorting layer for air or ground, so the node must already hang under
 * an enemy.
 */
#include "battle/enemies/worn_effect_templates.h"

#include "battle/combat/template_parts.h"
#include "battle/effects/effect_playback.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/enemies/star_strong_enemy.h"
#include "framework/components/vfx_stun.h"

namespace redoubt {
namespace {

// The result of the search is used unchecked, so there has to be an EnemyObject above the node.
bool IsWornInTheAir(const Node& effect) {
    return effect.GetInParents<EnemyObject>()->IsAir();
}

/// The layer just above the enemy that is to wear this effect.
int LayerOver(const Node& effect) {
    return IsWornInTheAir(effect) ? SortingLayerGame::Vfx_above_air_enemy : SortingLayerGame::Above_enemy;
}

// The template keeps only a view of the key, so the text must outlive it; the callers here pass
// literals.
Template Burn(std::string_view spriteKey) {
    return [spriteKey](Node& node) {
        node.name = "vfxRust";
        AddParticles(node,
                     {.sprite = BattleSprite("fx/smoke"),
                      .loop = true,
                      .rate = 7,
                      .lifetime = {0.6f, 0.9f},
                      .area = {0.15f, 0.1f},
                      .direction = {75, 105},
                      .speed = {0.6f, 0.9f},
                      .size = {0.3f, 0.45f},
                      .rotation = {0, 360},
                      .color = Color::Hex(0x3c3a45),
                      .alphaOverLife = {{0, 0}, {0.25f, 0.5f}, {1, 0}},
                      .sizeOverLife = {{0, 0.6f}, {1, 1.3f}},
                      .worldSpace = true},
                     LayerOver(node), 1);
        // The flames get order 2 over the smoke's 1 on the same layer, and the stun ring gets 3.
        Node& flames = AddBattleSprite(node, spriteKey, LayerOver(node), 2).GetNode();
        // The rocking starts and ends at 0 degrees, so the loop repeats without a jump.
        AddLoop(node, 0.36f,
                {PulseTrack(flames, 1.18f), RotationTrack(flames, {{0, 0}, {0.25f, 5}, {0.75f, -5}, {1, 0}})});
        node.Add<DebuffObject>();
    };
}

/// Its one particle is the ring of stars, which spins for as long as it is shown.
void BuildStun(Node& node) {
    // A million seconds is over eleven days, far longer than a battle, so the single particle does
    // not run out while the effect is shown.
    constexpr float forEver = 1e6f;
    node.name = "vfxStun";
    const Sprite stars = BattleSprite("fx/stun");
    AddParticles(node,
                 {.sprite = stars,
                  .duration = 0.01f,
                  .bursts = {{.count = 1}},
                  .lifetime = forEver,
                  .stretch = stars.WorldSize(),
                  .rotation = {0, 360},
                  .spin = 240},
                 LayerOver(node), 3);
    node.Add<VfxStun>();
}

/// It lies beneath its wearer: slowed enemies bunch up, and a crowd of dials on top would hide them all.
void BuildSlow(Node& node) {
    node.name = "debuff";
    // For aircraft the dial shares the enemies' own layer; on the ground it has a layer below
    // them.
    const int layer = IsWornInTheAir(node) ? SortingLayerGame::Air_enemy : SortingLayerGame::Vfx_under_enemy;
    Node& dial = AddBattleSprite(node, "fx/slow", layer, 2).GetNode();
    AddLoop(node, 4, {SpinTrack(dial, -1)});
    node.Add<DebuffObject>();
}

void BuildStarBadge(Node& node) {
    node.name = "starStrongEnemy";
    const auto picture = [&node](std::string_view key) -> Renderer* {
        return &AddBattleSprite(node, key, SortingLayerGame::Enemy);
    };
    // The order matters: StarStrongEnemy takes the first picture as one star, the second as two
    // and the third as three.
    node.Add<StarStrongEnemy>(std::array{picture("mark/star_1"), picture("mark/star_2"), picture("mark/star_3")});
}

}  // namespace

// Burning has two templates, one with flames for aircraft and one for enemies on the ground; the
// other effects use one for both.
void WireWornEffects(EnemyManager& manager) {
    manager.effectEnemyConfig = EnemyEffectPlacements();
    manager.templateRust = Burn("fx/burn_air");
    manager.templateRustOnRoad = Burn("fx/burn_ground");
    manager.templateStun = BuildStun;
    manager.templateDebuff = BuildSlow;
    manager.templateStar = BuildStarBadge;
}

}  // namespace redoubt
