#pragma once

namespace redoubt {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Default = OutQuad,
};

/// Maps a share of the time to a share of the way: 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

}  // namespace redoubt
