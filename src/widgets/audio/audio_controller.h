#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Each key's clip in content/audio bears its name.
enum class AudioKey {
    none = -1,
    machine_gun,
    cannon,
    sniper,
    time_warper,
    mine,
    upcomingExplode,
    teleport,
    destroyObstacle,
    combat,
    mainMenu,
    move_emp,
    emp_bomb,
    rust,
    gas,
    stun,
    tempest,
    sonnic_strike,
    // The interface's own.
    click,
    open,
    reward,
    denied,
    unlock,
    coin,
    star,
    victory,
    defeat,
};
BOOST_DESCRIBE_ENUM(AudioKey, none, machine_gun, cannon, sniper, time_warper, mine, upcomingExplode, teleport,
                    destroyObstacle, combat, mainMenu, move_emp, emp_bomb, rust, gas, stun, tempest, sonnic_strike,
                    click, open, reward, denied, unlock, coin, star, victory, defeat)

namespace AudioConfig {
std::string GetClip(AudioKey key);
}

/// Plays music and sounds at the player's volumes. `AudioKey::none` plays nothing.
class AudioController : public SceneSingleton<AudioController> {
public:
    /// From its beginning, in place of any music that is playing.
    static void PlayMusic(AudioKey key);
    static void StopMusic();
    /// Once, over the sounds that are playing.
    static void PlaySound(AudioKey key);

    /// From now on the volumes follow the saved settings.
    void ListenChangeSettingModel();

private:
    void OnDestroy() override;
};

}  // namespace redoubt
