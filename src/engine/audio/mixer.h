#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace redoubt {

/// The open audio device and what plays on it. There is one at most. Volumes run from 0 to 1.
class Mixer {
public:
    /// Throws if no device opens.
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// These two throw for a file that cannot be decoded. A sound is decoded once, and music as it plays.
    void PlayMusic(const std::filesystem::path& file);
    void PlaySound(const std::filesystem::path& file, float volume);
    void StopMusic();
    void SetVolumes(float musicVolume, float soundVolume);

private:
    struct Release {
        void operator()(Mix_Chunk* sound) const;
        void operator()(_Mix_Music* music) const;
    };

    static constexpr int channelCount = 32;

    int ChannelFor(const Mix_Chunk* sound) const;
    static void Limit(void* mixer, std::uint8_t* bytes, int size);

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Release>> sounds;
    std::unique_ptr<_Mix_Music, Release> music;
    /// For each channel, the serial number of the last sound that started on it.
    std::array<std::uint64_t, channelCount> startOrder{};
    std::uint64_t soundsStarted = 0;
    /// Belongs to the device's thread.
    float limiterGain = 1;
};

}  // namespace redoubt
