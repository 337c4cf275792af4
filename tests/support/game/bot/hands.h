#pragma once

#include <string_view>

#include "config/enums/abilities.h"
#include "engine/core/math.h"

namespace redoubt {

class GameDriver;

/// The bot's taps. A battle goes on while it aims, so a tap that cannot be made is no failure: each says whether it
/// was.
class Hands {
public:
    explicit Hands(GameDriver& game) : game(game) {}

    /// Whether that point of the world is in view and clear of the interface.
    static bool CanReach(Vec2 point);

    bool Press(std::string_view button);
    bool TapWorld(Vec2 point);
    /// One that does not close by itself, such as opens when an obstacle falls under the finger.
    bool CloseTilePopup();
    /// Opens the popup at that point and presses one of its buttons.
    bool Choose(Vec2 point, std::string_view button);
    /// On a road, or with `isAir` on an airway.
    bool Place(AbilityIndex ability, Vec2 point, bool isAir);

private:
    GameDriver& game;
};

}  // namespace redoubt
