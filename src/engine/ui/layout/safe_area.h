#pragma once

#include "engine/ui/ui_component.h"

namespace redoubt {

/// Keeps its anchors on the part of the screen that no notch hides. Its parent covers the screen.
class SafeArea final : public UiComponent {
private:
    void Awake() override;
    void Update() override { FollowScreen(); }
    void FollowScreen();
};

}  // namespace redoubt
