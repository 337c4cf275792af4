#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace redoubt {

/// Nodes that were moved above the tutorial's mask, staying where they are on screen, and where each belongs.
/// A row or a column closes up behind a lifted child, so what may be lifted stands alone in a parent that keeps its
/// place.
class LiftedItems {
public:
    /// Returns the middle of the item, in screen pixels.
    Vec2 Lift(Node& item, Node& layer);
    void Rollback();

private:
    struct ObjectItemMoveTutorial {
        int index;
        Ref<Node> item;
        Ref<Node> parent;
    };

    std::vector<ObjectItemMoveTutorial> itemMoveds;
};

}  // namespace redoubt
