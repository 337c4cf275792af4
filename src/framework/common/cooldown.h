#pragma once

#include <algorithm>

namespace redoubt {

/// A countdown that its owner drives, in seconds of whichever clock the owner feeds in. It starts counting at once.
struct Cooldown {
    explicit Cooldown(double duration = 0) : duration(duration), remain(duration) {}

    bool IsCooling() const { return remain > 0; }
    bool IsFinished() const { return remain <= 0; }
    /// Within the last tenth of the duration and within the last two seconds, or finished.
    bool IsNearComplete() const { return remain <= std::min(duration * double{0.1F}, 2.0); }
    /// From 0 at the start to 1 when finished.
    double Progress() const { return duration == 0 ? 1 : 1 - std::max(remain, 0.0) / duration; }

    /// What the last reduction overshot is not carried over.
    void Restart() { remain = duration; }
    void Restart(double newDuration) { remain = duration = newDuration; }
    void SetRemain(double seconds) { remain = std::min(seconds, duration); }
    void AddCooldown(double seconds) { remain += seconds; }
    void ReduceCooldown(double seconds) { remain -= seconds; }
    /// Reduces by this frame's game time, which follows the battle's speed and pause.
    void ReduceCooldownDefaultForGameplay();
    void CompleteCooldown() { remain = 0; }
    /// Makes `Progress` 1 and leaves the time that remains.
    void End() { duration = 0; }

    double duration;
    double remain;
};

}  // namespace redoubt
