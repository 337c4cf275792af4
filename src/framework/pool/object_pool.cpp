/*
 * Hands out copies of named templates and takes them back by switching them off. Being inactive is
 * the only mark of a free copy, so code that deactivates one by any route returns it to the pool.
 * Timed despawns share one cancellation source.
 */
#include "framework/pool/object_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/assets/asset_manager.h"

namespace redoubt {

Template ObjectPoolTemplateCfg::GetTemplate() const {
    return useAssetRef ? AssetManager::LoadTemplate(assetRef) : build;
}

void ObjectPool::Start() {
    for (const auto& entry : templateCfgs) {
        if (entry.preSpawnedAmount <= 0) continue;
        // Fetched once per entry, since `GetTemplate` may load on each call.
        const Template build = entry.GetTemplate();
        for (int made = 0; made < entry.preSpawnedAmount; ++made) MakeCopy(entry.name, build, false);
    }
}

Node& ObjectPool::Spawn(std::string_view name) {
    const auto entry = std::ranges::find(templateCfgs, name, &ObjectPoolTemplateCfg::name);
    if (entry == templateCfgs.end()) Fail("the pool {} has no entry \"{}\"", GetNode().Path(), name);

    Node* object = nullptr;
    if (const auto copies = dicPool.find(name); copies != dicPool.end()) {
        // Copies destroyed elsewhere stay listed as empty refs, hence the null test.
        const auto isFree = [](const Ref<Node>& copy) { return copy && !copy->IsActive(); };
        if (const auto free = std::ranges::find_if(copies->second, isFree); free != copies->second.end())
            object = free->Get();
    }
    if (!object) object = &MakeCopy(entry->name, entry->GetTemplate(), true);
    object->SetActive(true);
    if (entry->lifeTimeInSecs > 0) WaitToDespawn(*object, entry->lifeTimeInSecs).Forget();
    return *object;
}

void ObjectPool::DespawnAll() {
    for (const auto& [name, copies] : dicPool) {
        // Switching a copy off may spawn another, so the list can grow.
        for (std::size_t i = 0; i < copies.size(); ++i) {
            if (copies[i]) Despawn(*copies[i]);
        }
    }
    // Cancelled last, so that timers begun by spawns during the loop are stopped as well.
    tokenCancelWaitToDespawn.Cancel();
}

Node& ObjectPool::MakeCopy(const std::string& name, const Template& build, bool active) {
    const auto buildCopy = [&](Node& node) {
        build(node);
        // Set within the build step, so a pre-made copy is already inactive when `Instantiate`
        // returns.
        node.SetActive(active);
    };
    Node& copy = Instantiate(buildCopy, GetNode(), name);
    dicPool[name].emplace_back(copy);
    return copy;
}

// Holds a `Ref`, because the copy may be destroyed during the wait.
Task<> ObjectPool::WaitToDespawn(Ref<Node> object, float lifetime) {
    co_await Delay(lifetime, tokenCancelWaitToDespawn.Token());
    if (object) Despawn(*object);
}

}  // namespace redoubt
