/*
 * Chooses between the crystal and the coin by battle mode and builds icons that show the choice.
 */
#include "battle/hud/battle_currency.h"

#include "battle/modes/game_play_manager.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

class FollowsMode : public Component {
    void Start() override { GetNode().Require<Image>().SetSprite(BattleCurrencySprite()); }
};

}  // namespace

Sprite BattleCurrencySprite() {
    return Sprite(IsRandomBattle() ? "ui/icon/crystal" : "ui/icon/coin");
}

View BattleCurrencyIcon(float size) {
    // The coin is a placeholder: the mode is asked when FollowsMode starts, not while the view is
    // built.
    return Icon("coin", size).With<FollowsMode>();
}

View GoldBuffIcon(float size) {
    return Icon("ui/hud/gold_buff", size)
        .Add(BattleCurrencyIcon(0.58f * size).Pin(Anchor::Center, Vec2{-0.11f, 0.2f} * size));
}

}  // namespace redoubt
