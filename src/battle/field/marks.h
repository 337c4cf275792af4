#pragma once

#include "engine/render/sprite_renderer.h"
#include "framework/common/cooldown.h"

namespace redoubt {

/// A square around one of the places where the selected ability or card can be used.
class Hightlight : public Component {
public:
    explicit Hightlight(SpriteRenderer& spriteRenderer) : spriteRenderer(spriteRenderer) {}

    void SetData(int size, Vec2i cell, bool isYellow, bool isFill);

    Vec2i posArray;

private:
    SpriteRenderer& spriteRenderer;
    Sprite spYellow{"battle/mark/highlight_yellow"};
    Sprite spYellowFill{"battle/mark/highlight_yellow_fill"};
    Sprite spBlue{"battle/mark/highlight_blue"};
};

/// The X of a refused tap. It stays a while and then fades, in real time.
class Xicon : public Component {
public:
    explicit Xicon(SpriteRenderer& spriteRenderer) : spriteRenderer(spriteRenderer) {}

    void Appear();

private:
    void Update() override;

    SpriteRenderer& spriteRenderer;
    Cooldown cooldownWait{2};
    Cooldown cooldownHide{2};
};

void BuildHighlight(Node& node);
void BuildXicon(Node& node);

}  // namespace redoubt
