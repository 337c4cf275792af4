#pragma once

#include <functional>
#include <string>

#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Asks for the platform's permission to track. This platform has no such question, so it is settled at once.
class AppTrackingTransparencyController : public SceneSingleton<AppTrackingTransparencyController> {
public:
    /// `onSettled` may be empty.
    void RequestPermission(std::function<void()> onSettled) {
        callback = std::move(onSettled);
        DoneRequestPermission({});
    }

    /// Where a platform that does ask would answer.
    void DoneRequestPermission(const std::string& /*result*/) const {
        if (callback) callback();
    }

private:
    std::function<void()> callback;
};

}  // namespace redoubt
