/*
 * Measures the mixer's real output by letting SDL write it to a file and searching that for its
 * loudest sample. PeakOf runs a whole engine for each measurement, so no sound or volume carries
 * over between cases. The last case needs no samples and checks the log instead.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "support/temporary_folder.h"

namespace redoubt {
namespace {

using testing::HasSubstr;

/// The loudest sample in the first quarter second after `play`, on a device that writes its output to a file.
float PeakOf(const std::function<void()>& play) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "output.raw";
    // SDL reads both variables when the device is opened, so they must be set before OpenDevice.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        // The inner scope ends the engine, and with it the writing, before the file is read.
        Engine engine;
        Audio::OpenDevice();
        play();
        // 11,025 frames of two float channels make 88,200 bytes.
        constexpr std::uintmax_t quarterSecond = 44'100 / 4 * 2 * sizeof(float);
        // The file may already hold silence from before the sounds began, so the wait counts from
        // its present size.
        for (const auto end = file_size(file) + quarterSecond; file_size(file) < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    unsetenv("SDL_AUDIODRIVER");
    std::ifstream output(file, std::ios::binary);
    float peak = 0;
    for (float sample; output.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Audio, TwentyOfEveryGunAtOnceAreLoudButDoNotClip) {
    // That is 100 sounds on top of the music: the mix must come near full scale without reaching
    // it.
    const float peak = PeakOf([] {
        Audio::PlayMusic("combat");
        for (int gun = 0; gun < 20; ++gun) {
            for (const char* clip : {"machine_gun", "cannon", "sniper", "mine", "emp_bomb"}) Audio::PlaySound(clip);
        }
    });
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1);
}

TEST(Audio, EachVolumeSilencesItsOwnChannelOnly) {
    struct Case {
        float music, sound;
        bool playsMusic, heard;
    };
    // Each volume is set to zero in turn and tried against both kinds of playback; just the
    // matching kind may fall silent.
    for (const Case& c : {Case{0, 1, true, false}, {0, 1, false, true}, {1, 0, true, true}, {1, 0, false, false}}) {
        const float peak = PeakOf([&] {
            Audio::SetMusicVolume(c.music);
            Audio::SetSoundVolume(c.sound);
            c.playsMusic ? Audio::PlayMusic("combat") : Audio::PlaySound("cannon");
        });
        EXPECT_EQ(peak > 0, c.heard) << c.music << ' ' << c.playsMusic;
    }
}

TEST(Audio, NoDeviceAndAMissingClipEachGiveOneMessage) {
    std::vector<std::string> messages;
    Engine engine;
    Log::Listen([&](Log::Level, std::string_view message) { messages.emplace_back(message); });
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::OpenDevice();
    unsetenv("SDL_AUDIODRIVER");
    for (const char* clip : {"cannon", "kazoo", "kazoo"}) Audio::PlaySound(clip);
    Audio::PlayMusic("mainMenu");
    // The present clip adds no message and the repeated missing one adds no second. The music is
    // still remembered without a device.
    EXPECT_THAT(messages, testing::ElementsAre(HasSubstr("silence"), HasSubstr("kazoo")));
    EXPECT_EQ(Audio::CurrentMusic(), "mainMenu");
}

}  // namespace
}  // namespace redoubt
