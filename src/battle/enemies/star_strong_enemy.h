#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Renderer;

/// The badge of a vehicle or an aircraft that has been made stronger.
class StarStrongEnemy : public Component {
public:
    /// The pictures of one, two and three stars.
    explicit StarStrongEnemy(std::array<Renderer*, 3> objects) : objects(objects) {}

    void SetLayer(int order, bool isAir);
    /// Any other number than 1 to 3 shows nothing.
    void SetData(int amountStar);
    std::vector<Renderer*> Renderers() const { return {objects.begin(), objects.end()}; }

private:
    std::array<Renderer*, 3> objects;
};

}  // namespace redoubt
