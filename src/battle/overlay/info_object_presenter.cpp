/*
 * Lends out the floating widgets and takes them back. A spawn call takes one from the pool by name
 * and fills it for its new use, and a single widget returns through DespawnUI. Enemy bars and
 * spawn arrows are also listed here, so that they can be found or cleared as a group; a list has
 * to drop its entry when the widget goes back. The obstacle marker stands outside the pool: it is
 * made on first need and destroyed after use.
 */
#include "battle/overlay/info_object_presenter.h"

#include "battle/overlay/arrows.h"
#include "battle/overlay/floating_marks.h"
#include "battle/overlay/hp_bar.h"
#include "battle/overlay/turret_widgets.h"
#include "framework/pool/object_pool.h"

namespace redoubt {

void InfoObjectPresenter::Awake() {
    SceneSingleton::Awake();
    // Each name has to match the text in its spawn call letter for letter, hyphens and underscores
    // included.
    poolUI = GetNode().AddChild("pool").Add<ObjectPool>(ObjectPool::Entries{
        {.name = "hp", .build = HpBar::Build},
        {.name = "cooldown_fire", .build = TextCooldownFire::Build},
        {.name = "critical", .build = Critical::Build},
        {.name = "time-life", .build = TimeLifeTurret::Build},
        {.name = "reward", .build = RewardDestroy::Build},
        {.name = "fire-hero", .build = IconBuffHero::Build},
        {.name = "arrow-point-spawn-enemy", .build = ArrowPointSpawnEnemy::Build},
    });
}

HpBar& InfoObjectPresenter::TakeHpBar(bool isEnemy) {
    HpBar& bar = *poolUI->Spawn<HpBar>("hp");
    // Only enemies' bars are listed. An obstacle's goes back through DestroyHp, which does not
    // touch the list, so an enemy's bar has to take DespawnHpEnemy instead.
    if (isEnemy) hpBarForEnemy.emplace_back(bar);
    return bar;
}

HpBar& InfoObjectPresenter::SpawnHpBar(Node& target, const std::string& name, const Observable<float>& hp, float maxHp,
                                       float speed, float radiusCollider, bool isEnemy) {
    HpBar& bar = TakeHpBar(isEnemy);
    bar.SetData(target, hp, maxHp, name, speed, radiusCollider);
    return bar;
}

HpBar& InfoObjectPresenter::SpawnHpBar(Vec2 posTarget, const std::string& name, const Observable<float>& hp,
                                       float maxHp, float radiusCollider, bool isEnemy) {
    HpBar& bar = TakeHpBar(isEnemy);
    bar.SetData(posTarget, hp, maxHp, name, radiusCollider);
    return bar;
}

void InfoObjectPresenter::DespawnHpEnemy(HpBar* bar) {
    if (!bar) return;
    std::erase(hpBarForEnemy, bar);
    DespawnUI(bar->GetNode());
}

void InfoObjectPresenter::DespawnAllHpEnemy() {
    // The list is emptied before the first bar goes back, so nothing that runs meanwhile finds a
    // returned bar in it.
    for (const auto& bar : std::exchange(hpBarForEnemy, {})) DespawnUI(bar->GetNode());
}

TextCooldownFire& InfoObjectPresenter::SpawnCooldownFire(Vec2 posTarget, float radiusCollider) {
    auto& readOut = *poolUI->Spawn<TextCooldownFire>("cooldown_fire");
    readOut.SetData(posTarget, radiusCollider);
    return readOut;
}

Critical& InfoObjectPresenter::SpawnCritle(Vec2 pos) {
    auto& mark = *poolUI->Spawn<Critical>("critical");
    mark.GetNode().SetPosition(pos);
    mark.OnSpawn();
    return mark;
}

TimeLifeTurret& InfoObjectPresenter::SpawnTimeLife(Vec2 pos, Vec2i cell) {
    auto& life = *poolUI->Spawn<TimeLifeTurret>("time-life");
    life.GetNode().SetPosition(pos);
    life.OnSpawn(cell);
    return life;
}

void InfoObjectPresenter::SpawnRewardDestroy(Vec2 pos, float value) {
    // No reference is handed out, as the mark gives itself back when its tween ends.
    poolUI->Spawn<RewardDestroy>("reward")->SetData(pos, value);
}

IconBuffHero& InfoObjectPresenter::SpawnBuffHeroAsync(Vec2 pos) {
    auto& icon = *poolUI->Spawn<IconBuffHero>("fire-hero");
    icon.OnSpawn();
    icon.GetNode().SetPosition(pos);
    return icon;
}

void InfoObjectPresenter::SpawnArrowObstacle(Vec2 pos) {
    // Later calls only move the marker that is already there.
    if (!arrowObstacle)
        arrowObstacle = Instantiate(ArrowObstacle::Build, GetNode(), "ArrowObstacle").Require<ArrowObstacle>();
    arrowObstacle->SetData(pos);
}

void InfoObjectPresenter::DestroyArrowObstacle() {
    // The reference is cleared along with the node, so the next spawn builds a new marker.
    if (const auto marker = std::exchange(arrowObstacle, nullptr)) marker->GetNode().Destroy();
}

void InfoObjectPresenter::SpawnArrowPointSpawnEnemy(Vec2 posTarget) {
    // Two calls for the same point in quick succession share one arrow.
    ArrowPointSpawnEnemy* arrow = GetArrowPointSpawnEnemy(posTarget);
    if (!arrow) {
        arrow = &*poolUI->Spawn<ArrowPointSpawnEnemy>("arrow-point-spawn-enemy");
        arrowPointSpawnEnemies.emplace_back(arrow);
    }
    // Needed for a new arrow as well as an old one: it stores the point that the lookup compares,
    // and a pooled arrow still holds its previous one.
    arrow->SetData(posTarget);
}

ArrowPointSpawnEnemy* InfoObjectPresenter::GetArrowPointSpawnEnemy(Vec2 posTarget) const {
    // Allows for rounding in the coordinates; points farther apart than this get arrows of their
    // own.
    constexpr float samePoint = 1e-5f;
    for (const auto& arrow : arrowPointSpawnEnemies) {
        if (Distance(arrow->posTarget, posTarget) < samePoint) return arrow.Get();
    }
    return nullptr;
}

// An arrow calls this from its own Update when its time is up, so it must not touch itself
// afterwards.
void InfoObjectPresenter::DespawnArrowPointSpawnEnemy(ArrowPointSpawnEnemy& arrow) {
    std::erase(arrowPointSpawnEnemies, &arrow);
    DespawnUI(arrow.GetNode());
}

void InfoObjectPresenter::DespawnAllArrowPointSpawnEnemy() {
    for (const auto& arrow : std::exchange(arrowPointSpawnEnemies, {})) DespawnUI(arrow->GetNode());
}

void InfoObjectPresenter::DespawnUI(Node& widget) {
    poolUI->Despawn(widget);
}

void InfoObjectPresenter::DespawnAllUI() {
    // Destroyed separately, because the pool does not own the marker.
    DestroyArrowObstacle();
    poolUI->DespawnAll();
    // Entries left in either list would later give back widgets that the pool may have lent to
    // somebody else by then.
    hpBarForEnemy.clear();
    arrowPointSpawnEnemies.clear();
}

}  // namespace redoubt
