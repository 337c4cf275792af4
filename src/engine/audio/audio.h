#pragma once

#include <string_view>

/// The loudspeaker: one looping music channel and overlapping one-shot sounds.
/// A clip is named after its source in content/audio, without folder or extension: "cannon", "mainMenu".
/// A missing clip gives one message and then silence.
namespace redoubt::Audio {

/// Nothing is heard until a window has called this, so runs without a display stay silent. The device closes with the
/// engine. If there is none, the game plays on after one message.
void OpenDevice();

/// Starts the clip from its beginning and loops it, in place of any music that was playing.
void PlayMusic(std::string_view clip);
void StopMusic();

/// Plays the clip once, over the sounds already playing. However many start, the mix does not clip: a crowd of one
/// sound gives up its oldest voices, and a limiter holds the sum.
void PlaySound(std::string_view clip, float volume = 1);

/// From 0 (silent) to 1. They also apply to what is already playing.
void SetMusicVolume(float volume);
void SetSoundVolume(float volume);
float MusicVolume();
float SoundVolume();

/// The clip on the music channel, or the empty text. It is kept also without a device.
std::string_view CurrentMusic();

/// How often the clip was asked for since the game started, heard or not.
int TimesPlayed(std::string_view clip);

}  // namespace redoubt::Audio
