#pragma once

#include "battle/hud/random/card_face.h"

namespace redoubt {

/// The geometry of the card conveyor. Cards travel to the right, or down an upright belt; slot 0 is the front.
struct Belt {
    static constexpr float SPACING_ITEM_CARD = 10;

    bool isHor = true;

    Vec2 Forward() const { return isHor ? Vec2{1, 0} : Vec2{0, -1}; }
    float CardLength() const { return isHor ? CardFace::size.x : CardFace::size.y; }
    float CardBreadth() const { return isHor ? CardFace::size.y : CardFace::size.x; }
    float Pitch() const { return CardLength() + SPACING_ITEM_CARD; }

    /// Where the middle of a card in that slot lies.
    Vec2 Slot(int slot) const {
        const float behind = Pitch() * static_cast<float>(slot);
        return isHor ? Vec2{SPACING_ITEM_CARD - behind, 0} : Vec2{0, SPACING_ITEM_CARD + behind};
    }
    /// Grows towards the front.
    float Travel(Vec2 point) const { return isHor ? point.x : -point.y; }
};

}  // namespace redoubt
