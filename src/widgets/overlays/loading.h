#pragma once

#include <functional>

#include "engine/ui/graphics/image.h"
#include "framework/common/scene_singleton.h"
#include "framework/localization/localized_text.h"
#include "framework/view/view.h"

namespace redoubt {

/// Blacks the screen out while the player must wait for the server.
class Loading : public SceneSingleton<Loading> {
public:
    View Build();

    void EnableLoading();
    /// Holds for two seconds, fades, and then calls back, if there is a callback.
    void DisableLoading(std::function<void()> callback = {});
    /// Turns the icon by one frame's worth of game time. Nothing calls it each frame, so the icon stands still.
    void AutoRotationBarrel();

    /// Of the fade.
    float duration = 3;
    /// Degrees a second of game time.
    float speedRotation = 3;
    Color nonBlack = Color::Black();

private:
    void Start() override { nonBlack.a = 0; }

    Ref<Image> loading;
    Ref<Node> icon;
    Ref<LocalizedText> text;
};

}  // namespace redoubt
