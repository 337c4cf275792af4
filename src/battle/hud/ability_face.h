#pragma once

#include "config/enums/abilities.h"
#include "engine/core/stream.h"
#include "engine/scene/component.h"
#include "framework/view/view.h"

namespace redoubt {

class Image;
class Text;

/// The inside of an ability's button: its icon, the shade of its cooldown and, once told, its stock.
class AbilityFace : public Component {
public:
    enum class Shape { Square, Round };

    AbilityFace(AbilityIndex ability, Shape shape) : ability(ability), shape(shape) {}
    View Build();
    void SetAbility(AbilityIndex shown);
    /// An ability that is not usable is grey.
    void ShowStock(int count, bool isUsable);

    bool showsCooldown = true;

private:
    void Update() override;

    AbilityIndex ability;
    Shape shape;
    Ref<Image> icon;
    Ref<Image> imgProgress;
    Ref<Node> objAmount;
    Ref<Text> txtAmount;
};

/// What the buttons of counted abilities ask about them.
namespace AbilitySupply {

int Count(AbilityIndex ability);
/// In stock, and not waiting for a stage to be cleared.
bool IsUsable(AbilityIndex ability);
/// Fires at once, and whenever either of those may have changed.
Stream<Unit> Changes(AbilityIndex ability);
/// Tells the player which stage to clear first, if there is one.
bool RefuseIfLocked(AbilityIndex ability);

}  // namespace AbilitySupply
}  // namespace redoubt
