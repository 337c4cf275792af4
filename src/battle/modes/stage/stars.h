#pragma once

namespace redoubt {

/// The stars that a stage is won with when its base has that much life left.
constexpr int StarsForBaseHp(int hp) {
    if (hp > 9) return 3;
    if (hp > 4) return 2;
    return hp > 0 ? 1 : 0;
}

}  // namespace redoubt
