/*
 * Checks the platform layer: quit notifications, the filter on opened addresses, parsing of
 * locales and window sizes, and preferences that outlast an engine.
 */
#include "engine/platform/application.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

TEST(Application, QuittingRaisesPauseAndThenQuitOnce) {
    Engine engine;
    std::vector<std::string> calls;
    const auto pause =
        Application::OnPause().Subscribe([&](bool paused) { calls.push_back(paused ? "pause" : "resume"); });
    const auto quit = Application::OnQuit().Subscribe([&] { calls.push_back("quit"); });
    // Raised twice to show that the second call reaches no subscriber.
    Application::RaiseQuitHooks();
    Application::RaiseQuitHooks();
    EXPECT_THAT(calls, ElementsAre("pause", "quit"));
}

TEST(Application, OpensOnlyWebAndMailAddresses) {
    Engine engine;
    std::vector<std::string> opened;
    const auto opens = Application::OnOpenUrl().Subscribe([&](const std::string& url) { opened.push_back(url); });
    // A file address and a bare path are dropped before any subscriber hears of them.
    for (const char* url : {"file:///bin/sh", "/etc/passwd", "https://example.com"}) Application::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.com"));
}

TEST(Application, ReadsLocalesAndWindowSizes) {
    EXPECT_EQ(LanguageOfLocale("ko_KR.UTF-8"), SystemLanguage::Korean);
    EXPECT_EQ(LanguageOfLocale("zh_TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("zh_CN.UTF-8"), SystemLanguage::ChineseSimplified);
    // A three-letter language code must not be taken for Korean because it begins with "ko".
    EXPECT_EQ(LanguageOfLocale("kok_IN"), SystemLanguage::Unknown);

    EXPECT_EQ(ParseWindowSize("960x540"), (Vec2i{960, 540}));
    // A missing part, a zero, a negative, a third number and an oversized side are all refused.
    for (const char* bad : {"960", "x", "0x5", "-4x4", "9x9x9", "99999x9"}) EXPECT_FALSE(ParseWindowSize(bad)) << bad;
}

TEST(Preferences, OutliveTheRun) {
    // The process id keeps simultaneous runs out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("preferences-" + std::to_string(getpid()));
    // Quotes, a line break and a trailing backslash would spoil the stored form unless they are
    // escaped.
    const std::string awkward = "two \"lines\"\nof it\\";
    {
        // This engine ends with the scope, so the values read by the next one must come from the
        // folder.
        Engine engine;
        Application::Info().dataFolder = folder;
        Preferences::SetInt("kept", -3);
        Preferences::SetString("a note", awkward);
        Preferences::SetInt("dropped", 1);
        Preferences::Delete("dropped");
    }
    Engine engine;
    Application::Info().dataFolder = folder;
    EXPECT_EQ(Preferences::GetInt("kept"), -3);
    EXPECT_EQ(Preferences::GetString("a note"), awkward);
    // A deleted key behaves like one never set and gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("dropped", 7), 7);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace redoubt
