#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "menu/stages/map_picture.h"

namespace redoubt {

struct ObjRenderMapRandom;

/// The roulette's belt, which runs leftwards: what leaves its left end comes back at the right. 0 is the centre.
struct RouletteBelt {
    /// With slots `step` apart: half as many right of the centre as there are maps, and one more left of it. So an odd
    /// number of maps fills it, and an even one leaves a gap of one slot.
    RouletteBelt(int totalMap, float step);

    /// Slot 0 is the right end.
    float PointOf(int slot) const { return first - step * static_cast<float>(slot); }
    float Length() const { return first - last; }
    float Movement(float x, float distance) const;
    float DistWillGoCenter(float x) const { return x >= 0 ? x : x + Length(); }

    float step, first, last;
};

/// One map on the belt. It grows as it nears the centre.
class ItemMapRandomModePresenter : public Component {
public:
    static constexpr float cellWidth = 480, heightFirstImgMap = 256;

    /// For a map of that many columns and rows. A wide one is drawn smaller, to leave its neighbours room.
    static MapFit FitSnapshot(Vec2 mapSize, float height = heightFirstImgMap);

    View Build();
    void SetTexture(const ObjRenderMapRandom& snapshot);
    float Position() const;
    void SetPosition(float x);
    bool IsNearCenter() const;
    void EnableAnimLight();

private:
    Ref<MapFrame> imgBoder;
    Ref<Node> animLight;
};

}  // namespace redoubt
