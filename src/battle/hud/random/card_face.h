#pragma once

#include "config/enums/objects.h"
#include "engine/assets/sprite.h"
#include "framework/view/view.h"

namespace redoubt {

class Image;
class LocalizedText;

/// The picture of a card's kind; empty for a kind that is no card.
Sprite CardIcon(ObjectIndex kind);

/// What a card of the random mode looks like. It needs no battle.
class CardFace : public Component {
public:
    static constexpr Vec2 size{150, 200};

    View Build();

    /// `kind` gives the name and the frame, `playsAs` the rest. They differ only for a mirror.
    void Show(ObjectIndex kind, ObjectIndex playsAs, bool isFromBox);
    void ShowSelected(bool selected);
    /// The share of the icon that is in shadow.
    void ShowCooldown(float share);
    Vec2 IconPosition() const;

private:
    void ShowTurretDetails(ObjectIndex kind);

    Ref<Image> imgBg, imgSelect, imgItem, imgCooldown, imgLifeTimeBg;
    Ref<LocalizedText> txtName, txtLv, txtInfoLifeTime;
    Ref<Node> objMirror, objRandom, objLifeTime;
};

}  // namespace redoubt
