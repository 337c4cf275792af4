#pragma once

#include "engine/core/math.h"
#include "engine/core/observable.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Notices, twice a second, that the screen has changed its size.
class ResolutionController : public SceneSingleton<ResolutionController> {
public:
    void CheckChangeResolution();

    /// Flips with each change: skip the value that comes on subscribing.
    Observable<bool> notifyChangedResolutionRx;

private:
    void Start() override;

    Vec2i firstResolution;
};

}  // namespace redoubt
