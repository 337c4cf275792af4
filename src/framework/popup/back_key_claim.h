#pragma once

#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Goes on a window that lies over the popups. While one is shown, the back key closes none of them.
class BackKeyClaim : public Component {
public:
    static bool IsClaimed() { return *claims > 0; }

private:
    void OnEnable() override { ++*claims; }
    void OnDisable() override { --*claims; }

    static inline Global<int> claims;
};

}  // namespace redoubt
