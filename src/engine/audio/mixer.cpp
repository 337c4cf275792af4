#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/log.h"

namespace redoubt {
namespace {

constexpr int sampleRate = 44'100;
constexpr int bufferFrames = 1024;
constexpr int maxVoicesOfOneSound = 4;
constexpr float limiterCeiling = 0.95f;
/// The share of its lost gain that the limiter wins back with each frame: most of it in a fifth of a second.
constexpr float limiterRecovery = 1 / (0.2f * sampleRate);

int MixerVolume(float volume) {
    return static_cast<int>(std::ceil(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool IsPlaying(int channel, const Mix_Chunk* sound) {
    return Mix_Playing(channel) && Mix_GetChunk(channel) == sound;
}

int VoicesOf(const Mix_Chunk* sound, int channelCount) {
    int voices = 0;
    for (int channel = 0; channel < channelCount; ++channel) voices += IsPlaying(channel, sound);
    return voices;
}

void IgnoreSoundLibraryComplaint(const char*, int, const char*, int, const char*, ...) {}

/// The sound library that SDL loaded writes each failure of a missing card to the terminal itself, before SDL can
/// report it as one reason; the game says it once.
void SilenceSoundLibrary() {
    if (std::string_view(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "") != "alsa") return;
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(IgnoreSoundLibraryComplaint);
    dlclose(library);
}

}  // namespace

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Fail("{}", SDL_GetError());
    SilenceSoundLibrary();
    // Mixed as floats, the sum reaches the limiter unclipped.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Fail("{}", reason);
    }
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(Limit, this);
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    music.reset();
    sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayMusic(const std::filesystem::path& file) {
    constexpr int forever = -1;
    music.reset(Mix_LoadMUS(file.c_str()));
    if (!music || Mix_PlayMusic(music.get(), forever) != 0) Fail("{}", SDL_GetError());
}

void Mixer::PlaySound(const std::filesystem::path& file, float volume) {
    auto& sound = sounds[file];
    if (!sound) sound.reset(Mix_LoadWAV(file.c_str()));
    if (!sound) Fail("{}", SDL_GetError());

    // Each further voice of a sound comes in softer, so a volley is fuller than one shot but not many times as loud.
    const auto crowd = static_cast<float>(VoicesOf(sound.get(), channelCount) + 1);
    const int channel = ChannelFor(sound.get());
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(volume / std::sqrt(crowd)));
    Mix_PlayChannel(channel, sound.get(), 0);
    startOrder[channel] = ++soundsStarted;
}

/// A free channel or else the oldest; but a sound that has its share of voices takes the oldest of its own.
int Mixer::ChannelFor(const Mix_Chunk* sound) const {
    const bool hasItsShare = VoicesOf(sound, channelCount) >= maxVoicesOfOneSound;
    int oldest = -1;
    for (int channel = 0; channel < channelCount; ++channel) {
        if (!hasItsShare && !Mix_Playing(channel)) return channel;
        if (hasItsShare && Mix_GetChunk(channel) != sound) continue;
        if (oldest < 0 || startOrder[channel] < startOrder[oldest]) oldest = channel;
    }
    return oldest;
}

void Mixer::StopMusic() {
    music.reset();
}

void Mixer::SetVolumes(float musicVolume, float soundVolume) {
    Mix_VolumeMusic(MixerVolume(musicVolume));
    Mix_MasterVolume(MixerVolume(soundVolume));
}

void Mixer::Limit(void* mixer, std::uint8_t* bytes, int size) {
    float& gain = static_cast<Mixer*>(mixer)->limiterGain;
    const std::span samples(reinterpret_cast<float*>(bytes), size / sizeof(float));
    for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
        const float peak = std::max(std::abs(samples[left]), std::abs(samples[left + 1]));
        gain += (1 - gain) * limiterRecovery;
        if (peak * gain > limiterCeiling) gain = limiterCeiling / peak;
        samples[left] *= gain;
        samples[left + 1] *= gain;
    }
}

void Mixer::Release::operator()(Mix_Chunk* sound) const {
    Mix_FreeChunk(sound);
}

void Mixer::Release::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

}  // namespace redoubt
