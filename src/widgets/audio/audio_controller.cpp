/*
 * Turns audio keys into clip names and passes them to the engine's `Audio`. Playing and stopping
 * are static and keep no state here; a living controller is needed only to tie the volumes to the
 * settings and to stop the music when it is destroyed.
 */
#include "widgets/audio/audio_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "player/models/setting_model.h"

namespace redoubt {

// Renaming a key changes the clip asked for: `AudioKey::emp_bomb` asks for "emp_bomb".
std::string AudioConfig::GetClip(AudioKey key) {
    return EnumName(key);
}

void AudioController::PlayMusic(AudioKey key) {
    if (key != AudioKey::none) Audio::PlayMusic(AudioConfig::GetClip(key));
}

void AudioController::StopMusic() {
    Audio::StopMusic();
}

void AudioController::PlaySound(AudioKey key) {
    if (key != AudioKey::none) Audio::PlaySound(AudioConfig::GetClip(key));
}

void AudioController::OnDestroy() {
    SceneSingleton::OnDestroy();
    StopMusic();
}

void AudioController::ListenChangeSettingModel() {
    const SettingModel& settings = GetPlayerModel<SettingModel>();
    Subscribe(settings.musicVolume, Audio::SetMusicVolume);
    Subscribe(settings.soundVolume, Audio::SetSoundVolume);
}

}  // namespace redoubt
