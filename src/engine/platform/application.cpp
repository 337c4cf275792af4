/*
 * Keeps the program's facts, its pause and quit flags and its signals in one global state, which
 * the static methods read and change. Quit only sets a flag; whoever runs the frames sees it
 * through IsQuitRequested, and RaiseQuitHooks then tells the listeners. Language and data folder
 * are worked out anew on each call, from Info first and the environment second, so a change to
 * Info counts from the next call on.
 */
#include "engine/platform/application.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

struct ApplicationState {
    ApplicationInfo info;
    int targetFrameRate = 60;
    bool paused = false, quitRequested = false, quitRaised = false;
    Signal<bool> onPause, onFocus;
    Signal<> onQuit;
    Signal<std::string> onOpenUrl;
};

Global<ApplicationState> application;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty variables look the same to callers; a std::string must not be built from
    // null.
    return value ? value : "";
}

std::filesystem::path UserDataFolder() {
    if (const std::string folder = Environment("XDG_DATA_HOME"); !folder.empty()) return folder;
    if (const std::filesystem::path home = Environment("HOME"); !home.empty()) return home / ".local/share";
    Fail("there is no home folder to keep the game's data in; name one with --data-dir");
}

}  // namespace

ApplicationInfo& Application::Info() {
    return application->info;
}

SystemLanguage Application::Language() {
    if (Info().language != SystemLanguage::Unknown) return Info().language;
    // The first variable that is not empty decides, in the POSIX order: with LC_ALL set, LANG is
    // not looked at.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Environment(variable); !locale.empty()) return LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

std::filesystem::path Application::DataFolder() {
    // The product's name is added only to the user's folder. A folder given in Info is taken as it
    // stands, and then no home folder is needed.
    const auto folder = Info().dataFolder.empty() ? UserDataFolder() / Info().productName : Info().dataFolder;
    // An existing folder is left alone; one that cannot be made throws.
    std::filesystem::create_directories(folder);
    return folder;
}

const std::filesystem::path& Application::PackagedFolder() {
    static const std::filesystem::path folder = [] {
        // SDL hands over the string, so it is freed here. Without a base path, `data` is looked
        // for in the working directory.
        const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
        return std::filesystem::path(base ? base.get() : ".") / "data";
    }();
    return folder;
}

int Application::TargetFrameRate() {
    return application->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    application->targetFrameRate = std::max(1, framesPerSecond);
}

Signal<bool>& Application::OnPause() {
    return application->onPause;
}

Signal<bool>& Application::OnFocus() {
    return application->onFocus;
}

Signal<>& Application::OnQuit() {
    return application->onQuit;
}

void Application::SetPaused(bool paused) {
    // The new value is stored before the handlers run, so a handler that asks for the same state
    // again does not raise the signal a second time.
    if (std::exchange(application->paused, paused) != paused) OnPause().Emit(paused);
}

void Application::Quit() {
    application->quitRequested = true;
}

bool Application::IsQuitRequested() {
    return application->quitRequested;
}

void Application::RaiseQuitHooks() {
    // Set before anything is raised, so a handler that calls this again returns at once.
    if (std::exchange(application->quitRaised, true)) return;
    // Pause listeners hear of it before quit listeners do, unless the program was paused already.
    SetPaused(true);
    OnQuit().Emit();
}

void Application::OpenUrl(const std::string& url) {
    // An address may come from a server, and the desktop would as gladly open a local file or program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("not opening \"{}\": it is no web or mail address", url);
        return;
    }
    OnOpenUrl().Emit(url);
}

Signal<std::string>& Application::OnOpenUrl() {
    return application->onOpenUrl;
}

DeviceInfo DeviceInfo::Query() {
    utsname system{};
    uname(&system);
    return {fmt::format("PC ({})", system.machine), fmt::format("{} {}", system.sysname, system.release),
            SDL_GetCPUCount(), SDL_GetSystemRAM(), system.machine};
}

}  // namespace redoubt
