/*
 * Describes how pooled bullets and casing emitters are built, and fits guns with their muzzle
 * flash. The pools run the stored build functions on new nodes later, so each function carries its
 * own copy of the sprite or settings. Bullets, glow and flame share one sorting layer and are told
 * apart by their order in it.
 */
#include "battle/projectiles/projectile_templates.h"

#include "battle/combat/template_parts.h"
#include "battle/projectiles/bullet_object.h"
#include "battle/projectiles/bullet_shell.h"
#include "battle/projectiles/muzzle_object.h"

namespace redoubt {
namespace {

constexpr int bulletOrder = 10;
constexpr int muzzleOrder = 20;

// The name is both the pool's key and the picture's name under "fx/", so a change must also reach
// PoolKeyOf in the manager.
ObjectPoolTemplateCfg Bullet(std::string name, int preSpawnedAmount) {
    const auto build = [sprite = BattleSprite("fx/" + name)](Node& node) {
        node.Add<BulletObject>();
        node.Add<SpriteRenderer>(sprite, SortingLayerGame::Vfx, bulletOrder);
    };
    // The name is moved away only here, after the sprite has been looked up with it.
    return {.name = std::move(name), .build = build, .preSpawnedAmount = preSpawnedAmount};
}

ObjectPoolTemplateCfg Shell(std::string name) {
    const Sprite sprite = BattleSprite("fx/" + name);
    const ParticleSettings casings{.sprite = sprite,
                                   .lifetime = 0.6f,
                                   .direction = {-40, 0},
                                   .speed = {1.6f, 2.4f},
                                   .drag = 5,
                                   .stretch = sprite.WorldSize(),
                                   .spin = {-600, 600}};
    const auto build = [casings](Node& node) {
        auto& particles = node.Add<ParticleSystem>(casings, SortingLayerGame::Vfx);
        // Otherwise a spawned emitter would play by itself; RunVfx decides how many casings fly.
        particles.playOnEnable = false;
        node.Add<BulletShellObject>(particles);
    };
    return {.name = std::move(name), .build = build};
}

}  // namespace

ObjectPool::Entries BulletTemplates() {
    return {Bullet("bullet_gun", 12), Bullet("bullet_cannon", 4), Bullet("bullet_sniper", 2)};
}

ObjectPool::Entries BulletShellTemplates() {
    return {Shell("bullet_shell"), Shell("bullet_shell_cannon")};
}

MuzzleObject& AddMuzzle(Node& firePoint, std::string_view spriteKey, Color light) {
    // A muzzle object faces up like a bullet, and its picture faces right like a barrel.
    Node& node = firePoint.AddChild("muzzleObject");
    // Turns the node's up to the fire point's right. The flame's own 90 degrees cancel this, so
    // its picture lies along the barrel.
    node.SetLocalRotation(-90);
    SpriteRenderer& glow = AddBattleSprite(node, "fx/glow", SortingLayerGame::Vfx, muzzleOrder);
    glow.additive = true;
    glow.size = Vec2{1.1f, 1.1f};
    SpriteRenderer& flame = AddBattleSprite(node, spriteKey, SortingLayerGame::Vfx, muzzleOrder + 1);
    flame.GetNode().SetLocalRotation(90);
    // The run of 0.13 seconds fits within the 0.2 for which MuzzleObject keeps the node shown.
    AddAnimation(node, 0.13f,
                 {ScaleTrack(flame.GetNode(), {{0, 0.8f}, {0.25f, 1.15f}, {1, 0.6f}}),
                  ColorTrack(flame, {{0.5f, Color::White()}, {1, Color::White().WithAlpha(0)}}),
                  ColorTrack(glow, {{0, light.WithAlpha(0.7f)}, {1, light.WithAlpha(0)}})});
    node.SetActive(false);
    return node.Add<MuzzleObject>();
}

}  // namespace redoubt
