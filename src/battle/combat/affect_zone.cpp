#include "battle/combat/affect_zone.h"

#include <limits>

#include "battle/combat/erase_first.h"
#include "battle/combat/layers.h"
#include "battle/enemies/enemy_object.h"
#include "engine/core/numbers.h"

namespace redoubt {
namespace {

/// All that share the lowest score, in their order.
template <class Score>
AffectZone::Enemies AllLowest(std::span<EnemyObject* const> candidates, Score scoreOf) {
    AffectZone::Enemies kept;
    float lowest = std::numeric_limits<float>::infinity();
    for (EnemyObject* enemy : candidates) {
        const float score = scoreOf(*enemy);
        if (score > lowest) continue;
        if (score < lowest) kept.clear();
        lowest = score;
        kept.push_back(enemy);
    }
    return kept;
}

}  // namespace

AffectZone& AffectZone::AddTo(Node& owner, LayerMask notices) {
    Node& node = owner.AddChild("affectZone");
    node.layer = LayerObject::ZONE;
    // The collider comes first so that it goes first, while the zone can still pass its exits on.
    auto& circle = node.Add<CircleCollider>();
    circle.touchesLayers = notices;
    return node.Add<AffectZone>(circle);
}

void AffectZone::Awake() {
    GetNode().tag = GetNode().Parent()->tag;
}

void AffectZone::SetRadius(float range) {
    collider2D.SetRadius(range);
    isCompleteSetRadius = true;
}

void AffectZone::OnTriggerEnter(Collider& other) {
    pendingEntries.push_back(&other);
}

void AffectZone::Update() {
    // One at a time: a handler may make a later entry leave again.
    while (isCompleteSetRadius && !pendingEntries.empty()) {
        Collider& other = *pendingEntries.front();
        pendingEntries.erase(pendingEntries.begin());
        if (callbackEnter) callbackEnter(other);
        if (EnemyObject* enemy = EnemyObject::Of(other)) enemies.push_back(enemy);
    }
}

void AffectZone::OnTriggerStay(Collider& other) {
    if (callbackStay) callbackStay(other);
}

void AffectZone::OnTriggerExit(Collider& other) {
    // An entry not yet reported is dropped, so that nothing that has left is listed or reported as inside later.
    EraseFirst(pendingEntries, &other);
    if (callbackExit) callbackExit(other);
    EraseFirst(enemies, EnemyObject::Of(other));
}

EnemyObject* AffectZone::GetAtttackEnemyTarget() {
    if (enemies.empty()) return nullptr;
    return GetEnemyMinHp(GetAllEnemyMinRangeWithTurret(GetAllEnemyMinRangeWithDes(enemies)));
}

AffectZone::Enemies AffectZone::GetAllEnemyMinRangeWithDes(std::span<EnemyObject* const> candidates) {
    // The candidates may be the list itself.
    Enemies attackable;
    for (EnemyObject* enemy : Enemies(candidates.begin(), candidates.end())) {
        if (enemy->IsCanBeAttack()) {
            attackable.push_back(enemy);
        } else {
            EraseFirst(enemies, enemy);
        }
    }
    return AllLowest(attackable, [](const EnemyObject& enemy) {
        return static_cast<float>(RoundHalfEven(enemy.rangeWithMainBase, 1));
    });
}

AffectZone::Enemies AffectZone::GetAllEnemyMinRangeWithTurret(std::span<EnemyObject* const> candidates) const {
    const Vec2 center = GetNode().Position();
    return AllLowest(candidates, [center](const EnemyObject& enemy) { return SqrLength(enemy.Position() - center); });
}

EnemyObject* AffectZone::GetEnemyMinHp(std::span<EnemyObject* const> candidates) {
    return candidates.empty() ? nullptr : *std::ranges::min_element(candidates, {}, &EnemyObject::Hp);
}

}  // namespace redoubt
