#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/scene/component.h"

namespace redoubt {

class DrawList;

enum class RenderSpace {
    /// Seen through the cameras whose mask holds the node's layer.
    World,
    /// Drawn once in screen pixels, over what every camera shows.
    Screen,
};

/// A component that draws while it is enabled. Higher sorting layers cover lower ones; within a layer higher orders
/// do, then whichever was enabled later.
class Renderer : public Component {
public:
    /// The list's transform is the node's when this is called.
    virtual void Draw(DrawList& list) = 0;

    /// In no particular order.
    static std::span<Renderer* const> Enabled();
    std::uint64_t EnableOrder() const { return enableOrder; }

    RenderSpace space = RenderSpace::World;
    int sortingLayer = 0;
    int sortingOrder = 0;

protected:
    /// Overrides call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t slot = 0;
    std::uint64_t enableOrder = 0;
};

}  // namespace redoubt
