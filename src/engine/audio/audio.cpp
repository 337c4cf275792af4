/*
 * Keeps the game's audio state and forwards playback to a Mixer once OpenDevice has made one.
 * Every request goes through Play, which finds the clip's file on first use, counts the request
 * and calls the mixer only if there is something to play. Volumes and the current music's name are
 * stored here, so they can be set and read without a device.
 */
#include "engine/audio/audio.h"

#include <map>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace redoubt::Audio {
namespace {

struct Clip {
    /// Empty for a clip that cannot be played.
    std::filesystem::path file;
    int timesPlayed = 0;
};

struct State {
    std::optional<Mixer> mixer;
    std::map<std::string, Clip, std::less<>> clips;
    std::string music;
    float musicVolume = 1;
    float soundVolume = 1;
};

Global<State> state;

std::filesystem::path FindFile(std::string_view name) {
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Application::PackagedFolder() / "audio", noFolder)) {
        // The extension is ignored, and the first file with a matching stem wins.
        if (entry.path().stem() == name) return entry.path();
    }
    Log::Warning("[audio] there is no clip \"{}\"", name);
    return {};
}

/// Counts the request, and hands the clip's file to `play` if there is a file and a device.
void Play(std::string_view name, auto play) {
    auto known = state->clips.find(name);
    // A failed search is stored as well, as an empty path, so the folder is searched and the
    // warning given once per name.
    if (known == state->clips.end()) known = state->clips.emplace(name, Clip{FindFile(name)}).first;
    Clip& clip = known->second;
    // Counted before playing, so that silent and failed requests are included.
    ++clip.timesPlayed;
    try {
        if (state->mixer && !clip.file.empty()) play(clip.file);
    } catch (const std::runtime_error& error) {
        Log::Warning("[audio] cannot play \"{}\": {}", name, error.what());
        // Forgetting the file turns later requests into mere counting, with no second attempt or
        // warning.
        clip.file.clear();
    }
}

void ApplyVolumes() {
    if (state->mixer) state->mixer->SetVolumes(state->musicVolume, state->soundVolume);
}

}  // namespace

void OpenDevice() {
    try {
        // A repeated call keeps the open mixer. If the constructor throws, the optional stays
        // empty and another call can try again.
        if (!state->mixer) state->mixer.emplace();
        ApplyVolumes();
    } catch (const std::runtime_error& error) {
        Log::Warning("[audio] no device, so the game plays in silence: {}", error.what());
    }
}

void PlayMusic(std::string_view clip) {
    // Stops the old music even if the new clip turns out to be missing.
    if (state->mixer) state->mixer->StopMusic();
    state->music = clip;
    // Uses the stored name because `clip` may be a view of the text just overwritten, as
    // CurrentMusic returns. The lambda may dereference the mixer, since Play runs it only when
    // there is one.
    Play(state->music, [](const auto& file) { state->mixer->PlayMusic(file); });
}

void StopMusic() {
    if (state->mixer) state->mixer->StopMusic();
    state->music.clear();
}

void PlaySound(std::string_view clip, float volume) {
    Play(clip, [volume](const auto& file) { state->mixer->PlaySound(file, volume); });
}

void SetMusicVolume(float volume) {
    // Stored first, so that a volume set before the device opens is applied by OpenDevice.
    state->musicVolume = volume;
    ApplyVolumes();
}

void SetSoundVolume(float volume) {
    state->soundVolume = volume;
    ApplyVolumes();
}

float MusicVolume() {
    return state->musicVolume;
}

float SoundVolume() {
    return state->soundVolume;
}

std::string_view CurrentMusic() {
    return state->music;
}

int TimesPlayed(std::string_view clip) {
    // Looks without inserting, so asking about an unknown clip neither adds it nor searches the
    // folder.
    const auto known = state->clips.find(clip);
    return known != state->clips.end() ? known->second.timesPlayed : 0;
}

}  // namespace redoubt::Audio
