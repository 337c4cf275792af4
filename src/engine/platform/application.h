#pragma once

#include <filesystem>
#include <string>

#include "engine/core/signal.h"
#include "engine/platform/system_language.h"

namespace redoubt {

/// What a program tells the engine about itself before its first frame.
struct ApplicationInfo {
    std::string productName = "Redoubt";
    std::string identifier = "com.redoubt.game";
    std::string version = "1.0.0";
    /// The store that installed the program; empty when none did.
    std::string installerName;
    /// Empty: a folder named after the product in the user's data folder.
    std::filesystem::path dataFolder;
    /// Unknown: the language of the user's locale.
    SystemLanguage language = SystemLanguage::Unknown;
};

/// Facts about the running program, and the moments of its life.
class Application {
public:
    static ApplicationInfo& Info();
    static const std::string& Version() { return Info().version; }
    static const std::string& Identifier() { return Info().identifier; }
    static const std::string& InstallerName() { return Info().installerName; }
    static SystemLanguage Language();
    /// Where the player's own files go. It is made when first asked for.
    static std::filesystem::path DataFolder();
    /// The read-only `data/` beside the executable.
    static const std::filesystem::path& PackagedFolder();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// True on going to the background, false on coming back.
    static Signal<bool>& OnPause();
    static Signal<bool>& OnFocus();
    static Signal<>& OnQuit();
    /// Raises `OnPause` if this changes anything.
    static void SetPaused(bool paused);

    /// Ends the program after this frame.
    static void Quit();
    static bool IsQuitRequested();
    /// Raises pause, then quit, once. Whoever runs the frames calls it after the last one.
    static void RaiseQuitHooks();

    /// Asks for a web or mail address to be shown. Only an open window passes it on to the desktop.
    static void OpenUrl(const std::string& url);
    static Signal<std::string>& OnOpenUrl();
};

/// Facts about the machine.
struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    int processorCount = 0;
    int memoryMegabytes = 0;
    std::string processorType;

    static DeviceInfo Query();
};

}  // namespace redoubt
