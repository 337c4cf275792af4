#pragma once

#include "engine/core/observable.h"
#include "engine/render/sprite_renderer.h"
#include "framework/common/cooldown.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// The light on a townhall. It blinks in the colour of the stars that the stage would be won with now.
class MainBaseSignalObject : public Component {
public:
    explicit MainBaseSignalObject(SpriteRenderer& spriteRenderer) : spriteRenderer(spriteRenderer) {}

    Sprite GetSprite() const;

private:
    void Start() override;
    void Update() override;

    SpriteRenderer& spriteRenderer;
    Sprite spriteGray{"battle/mark/base_light_off"};
    Sprite spriteLight1Star{"battle/mark/base_light_1"};
    Sprite spriteLight2Star{"battle/mark/base_light_2"};
    Sprite spriteLight3Star{"battle/mark/base_light_3"};
    Observable<bool> isLight;
    Cooldown cdAnim{0.5};
};

class MainBaseSignalManager : public SceneSingleton<MainBaseSignalManager> {
public:
    /// One light for each townhall of the map, in place of the last map's.
    void SpawnMainBaseSignals();
};

}  // namespace redoubt
