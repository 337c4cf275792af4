/*
 * Keeps the registered scene templates and the root of the tree, and switches between scenes. A
 * normal load is only noted at first; the frame loop later destroys the listed scenes and builds
 * the new one. Deferred and immediate loads share one helper, which lists the new node, runs its
 * template and then announces the name.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace redoubt::Scenes {
namespace {

struct Stage {
    std::map<std::string, Template, std::less<>> registered;
    Node root{"root"};
    std::vector<Ref<Node>> loaded;
    Ref<Node> active;
    std::optional<std::string> pending;
    Signal<std::string> onLoaded;
};
Global<Stage> stage;

const Template& Registered(std::string_view name) {
    const auto found = stage->registered.find(name);
    if (found == stage->registered.end()) Fail("there is no scene \"{}\"", name);
    return found->second;
}

Node& BuildScene(const std::string& name, bool makeActive) {
    const Template& build = Registered(name);
    const auto buildAndList = [&](Node& node) {
        // Listed before it is built, so that a template run by `Load` already finds its own scene
        // when it asks for the active one.
        stage->loaded.emplace_back(node);
        if (makeActive) stage->active = node;
        build(node);
    };
    Node& scene = Instantiate(buildAndList, stage->root, name);
    stage->onLoaded.Emit(name);
    return scene;
}

}  // namespace

void Register(std::string name, Template build) {
    stage->registered.insert_or_assign(std::move(name), std::move(build));
}

bool IsRegistered(std::string_view name) {
    return stage->registered.contains(name);
}

void Load(std::string_view name) {
    // Called only for its throw: an unknown name fails here, at the caller, and not at the frame's
    // end.
    Registered(name);
    // A second load before the frame's end replaces the first.
    stage->pending = name;
}

Node& LoadAdditive(std::string_view name) {
    return BuildScene(std::string(name), false);
}

void Unload(std::string_view name) {
    for (const auto& scene : stage->loaded) {
        if (scene && scene->name == name) scene->Destroy();
    }
}

void KeepAlive(Node& node) {
    node.SetParent(stage->root);
}

Node& Active() {
    // The placeholder is listed as a loaded scene too, so the next load destroys it.
    if (!stage->active) stage->active = stage->loaded.emplace_back(stage->root.AddChild());
    return *stage->active;
}

const std::string& ActiveName() {
    return Active().name;
}

Node& Root() {
    return stage->root;
}

Signal<std::string>& OnLoaded() {
    return stage->onLoaded;
}

void ApplyPendingLoad() {
    // Taken out first, so that a load requested while this one runs stays pending for the next
    // call.
    const auto name = std::exchange(stage->pending, std::nullopt);
    if (!name) return;
    for (const auto& scene : std::exchange(stage->loaded, {})) {
        if (scene) scene->Destroy();
    }
    Lifecycle::DestroyDoomed();
    RunGuarded([&] { BuildScene(*name, true); });
}

void DestroyAll() {
    // Scenes go first, so that their last steps still find the managers that were kept alive.
    for (const auto& scene : std::exchange(stage->loaded, {})) {
        if (scene) scene->Destroy();
    }
    Lifecycle::DestroyDoomed();
    // Destroying nodes may add new children to the root, so the sweep repeats until none is left.
    while (stage->root.ChildCount() > 0) {
        stage->root.DestroyChildren();
        Lifecycle::DestroyDoomed();
    }
}

}  // namespace redoubt::Scenes
