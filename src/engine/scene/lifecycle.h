#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

/// Calls the components' steps, and destroys what is doomed. For the scene tree and the frame loop.
class Lifecycle {
public:
    /// Runs `build`; the components that it adds wake together once it, and any build around it, is over.
    static void Build(const std::function<void()>& build);
    static void Wake(Component& component);
    static void Enlist(Component& component);
    static void Doom(Node& node);
    static void Doom(Component& component);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void DestroyDoomed();

private:
    static void RunStep(std::vector<Ref<Component>>& list, Component::Step step, void (Component::*run)());
    static void WakeAll(const std::vector<Ref<Component>>& components);
    static void Retire(Component& component);
    static void Retire(Node& node, std::vector<Ref<Component>>& retired);
};

}  // namespace redoubt
