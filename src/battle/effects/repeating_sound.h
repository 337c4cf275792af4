#pragma once

#include "framework/common/cooldown.h"
#include "widgets/audio/audio_controller.h"

namespace redoubt {

/// The hum or crackle of something that lasts: it sounds at the first step, and then every two seconds of game time.
class RepeatingSound {
public:
    explicit RepeatingSound(AudioKey key) : key(key) {}

    /// Call this each frame in which the source is at work.
    void Step() {
        if (cooldown.IsFinished()) {
            AudioController::PlaySound(key);
            cooldown.Restart(TIME_SOUND);
        }
        cooldown.ReduceCooldownDefaultForGameplay();
    }
    void Rewind() { cooldown.CompleteCooldown(); }

private:
    static constexpr double TIME_SOUND = 2;

    AudioKey key;
    Cooldown cooldown;
};

}  // namespace redoubt
