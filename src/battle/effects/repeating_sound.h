#pragma once

#include "framework/common/cooldown.h"
#include "widgets/audio/audio_controller.h"

namespace redoubt {

/// The hum or crackle of something that lasts: it sounds at the first step, and then every two seconds of game time.
class RepeatingSound {
public:
    /// Whether the countdown also runs in the step in which the sound plays.
    enum class Countdown { everyStep, betweenPlays };

    explicit RepeatingSound(AudioKey key, Countdown countdown = Countdown::everyStep)
        : key(key), countdown(countdown) {}

    /// Call this each frame in which the source is at work.
    void Step() {
        if (cooldown.IsFinished()) {
            AudioController::PlaySound(key);
            cooldown.Restart(TIME_SOUND);
            if (countdown == Countdown::betweenPlays) return;
        }
        cooldown.ReduceCooldownDefaultForGameplay();
    }
    void Rewind() { cooldown.CompleteCooldown(); }

private:
    static constexpr double TIME_SOUND = 2;

    AudioKey key;
    Countdown countdown;
    Cooldown cooldown;
};

}  // namespace redoubt
