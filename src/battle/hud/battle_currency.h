#pragma once

#include "engine/assets/sprite.h"
#include "framework/view/view.h"

namespace redoubt {

/// The picture of the running battle's currency, which the random mode has its own of.
Sprite BattleCurrencySprite();

/// An icon that takes that picture on its first frame.
View BattleCurrencyIcon(float size);

/// The same rising from a crate, for the buff that makes obstacles pay more.
View GoldBuffIcon(float size);

}  // namespace redoubt
