#include "framework/pool/object_pool.h"

#include <algorithm>

#include "engine/core/log.h"

namespace redoubt {

void ObjectPool::Start() {
    for (const auto& entry : templateCfgs) {
        for (int made = 0; made < entry.preSpawnedAmount; ++made) MakeCopy(entry, false);
    }
}

Node& ObjectPool::Spawn(std::string_view name) {
    const auto entry = std::ranges::find(templateCfgs, name, &ObjectPoolTemplateCfg::name);
    if (entry == templateCfgs.end()) Fail("the pool {} has no entry \"{}\"", GetNode().Path(), name);

    const auto& copies = dicPool[entry->name];
    const auto free = std::ranges::find_if(copies, [](const Ref<Node>& copy) { return copy && !copy->IsActive(); });
    Node& object = free != copies.end() ? **free : MakeCopy(*entry, true);
    object.SetActive(true);
    if (entry->lifeTimeInSecs > 0) WaitToDespawn(object, entry->lifeTimeInSecs).Forget();
    return object;
}

void ObjectPool::DespawnAll() {
    for (const auto& [name, copies] : dicPool) {
        // Switching a copy off may spawn another, so the list can grow.
        for (std::size_t i = 0; i < copies.size(); ++i) {
            if (copies[i]) Despawn(*copies[i]);
        }
    }
    tokenCancelWaitToDespawn.Cancel();
}

Node& ObjectPool::MakeCopy(const ObjectPoolTemplateCfg& entry, bool active) {
    const auto build = [&](Node& node) {
        entry.GetTemplate()(node);
        node.SetActive(active);
    };
    Node& copy = Instantiate(build, GetNode(), entry.name);
    dicPool[entry.name].emplace_back(copy);
    return copy;
}

Task<> ObjectPool::WaitToDespawn(Ref<Node> object, float lifetime) {
    co_await Delay(lifetime, tokenCancelWaitToDespawn.Token());
    if (object) Despawn(*object);
}

}  // namespace redoubt
