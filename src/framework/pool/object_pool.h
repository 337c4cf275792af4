#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/templates.h"

namespace redoubt {

/// One kind of thing that a pool hands out.
struct ObjectPoolTemplateCfg {
    std::string name;
    Template build;
    /// Whether the template is loaded by `assetRef` rather than being `build`.
    bool useAssetRef = false;
    /// The key of a registered template.
    std::string assetRef;
    /// Free copies made on the pool's first frame.
    int preSpawnedAmount = 0;
    /// If above zero, every spawn is despawned after this much real time.
    float lifeTimeInSecs = 0;

    /// One by reference is loaded anew on every call, each load recorded by the asset manager. Throws for an unknown
    /// key.
    Template GetTemplate() const;
};

/// Keeps every copy that it has made, as children of its node, and hands out an inactive one again.
/// A reused copy is as it was left: its first-frame step does not run again, and the caller resets it.
///
///     pool = node.Add<ObjectPool>(ObjectPool::Entries{{.name = "shell", .build = BuildShell, .lifeTimeInSecs = 2}});
///     Shell& shell = *pool->Spawn<Shell>("shell");
class ObjectPool : public Component {
public:
    using Entries = std::vector<ObjectPoolTemplateCfg>;

    explicit ObjectPool(Entries templateCfgs = {}) : templateCfgs(std::move(templateCfgs)) {}

    /// Throws for a name that no entry has.
    Node& Spawn(std::string_view name);
    /// Null when the object that was spawned has no `T`.
    template <class T>
    Ref<T> Spawn(std::string_view name) {
        return Spawn(name).Get<T>();
    }

    /// A timed despawn that is pending still comes, even if the copy has been handed out again by then.
    void Despawn(Node& object) { object.SetActive(false); }
    /// Also cancels every timed despawn.
    void DespawnAll();

    Entries templateCfgs;

private:
    void Start() override;

    Node& MakeCopy(const std::string& name, const Template& build, bool active);
    Task<> WaitToDespawn(Ref<Node> object, float lifetime);

    std::map<std::string, std::vector<Ref<Node>>, std::less<>> dicPool;
    CancellationSource tokenCancelWaitToDespawn;
};

}  // namespace redoubt
