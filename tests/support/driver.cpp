/*
 * Holds the life of the engine and the running of its frames. StartEngine sets up a fresh engine,
 * the waits go through Step, and Step follows each frame by throwing what the listener for
 * unhandled exceptions has gathered. Close keeps the virtual time, from which RestartOn goes on.
 * Two flags decide in Step how long a frame waits for the network.
 */
#include "support/driver.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

/// A player without a network is no fault of the game's.
bool IsMerelyOffline(std::exception_ptr error) {
    try {
        // An exception_ptr shows its type only when thrown again. An HttpError with another
        // outcome still counts as an error of the game's.
        std::rethrow_exception(error);
    } catch (const HttpError& failed) {
        return failed.response.outcome == HttpOutcome::ConnectionError;
    } catch (...) {
        return false;
    }
}

/// The switch has the value for as long as `action` runs, and its own again after it.
void WhileSet(bool& flag, bool value, const std::function<void()>& action) {
    // The former value is remembered rather than assumed, so nested calls each put back what they
    // found, also when the action throws.
    const bool before = std::exchange(flag, value);
    try {
        action();
    } catch (...) {
        flag = before;
        throw;
    }
    flag = before;
}

}  // namespace

// The seed is read from the member, since the parameter has been moved from by then. Launch is not
// called here, because a virtual call in a constructor would not reach the subclass.
Driver::Driver(DriverOptions given) : options(std::move(given)), monkeyRandom(options.seed) {
    if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.emplace().Path();
    // A folder that cannot be made is named here, not by the first save that fails.
    std::filesystem::create_directories(options.dataFolder);
    StartEngine();
}

Driver::~Driver() = default;

void Driver::StartEngine() {
    engine.emplace(options.seed);
    Time::SetVirtualClock(options.now);
    Application::Info().dataFolder = options.dataFolder;
    Application::Info().language = options.language;
    Screen::Resize(options.size);
    Input::Post(PointerMoved{static_cast<Vec2>(options.size) / 2});
    ListenForUnhandled([this](std::exception_ptr error) {
        if (!IsMerelyOffline(error)) errors.push_back(MessageOf(error));
    });
}

void Driver::Close() {
    Application::RaiseQuitHooks();
    // Taken while the engine still runs, so that Restart(60) sets the clock 60 seconds past the
    // moment of closing.
    options.now = Time::UnixNow();
    engine.reset();
    // Comes last: even if it throws, the engine is already gone, and RestartOn will not close it a
    // second time.
    ThrowIfErrors();
}

void Driver::Restart(double secondsLater) {
    RestartOn(options.dataFolder, secondsLater);
}

void Driver::RestartOn(const std::filesystem::path& dataFolder, double secondsLater) {
    if (engine) Close();
    options.dataFolder = dataFolder;
    std::filesystem::create_directories(options.dataFolder);
    options.now += secondsLater;
    StartEngine();
    Launch();
}

void Driver::ThrowIfErrors() {
    if (errors.empty() || collectingErrors) return;
    // The list is emptied as it is reported, so the same errors do not fail the next frame again.
    Fail("an error reached the frame loop: {}", JoinText(std::exchange(errors, {}), "; "));
}

std::vector<std::string> Driver::CollectErrors(const std::function<void()>& action) {
    WhileSet(collectingErrors, true, action);
    return std::exchange(errors, {});
}

void Driver::OnASlowNetwork(const std::function<void()>& action) {
    WhileSet(waitsForAnswers, false, action);
}

void Driver::SlowTheNetwork() {
    waitsForAnswers = false;
    keepsPaceWithAnswers = true;
}

void Driver::Step(int frames, double frameSeconds) {
    for (; frames > 0; --frames) {
        // Awaiting answers before the frame ties each one to a frame that does not depend on the
        // network's real speed. When keeping pace the wait is limited to one frame's length; with
        // both flags off there is none.
        if (waitsForAnswers) {
            Http::WaitForPendingRequests();
        } else if (keepsPaceWithAnswers) {
            Http::WaitForPendingRequests(frameSeconds);
        }
        engine.value().RunFrame(frameSeconds);
        ThrowIfErrors();
    }
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames, so less than half a frame runs none.
    Step(static_cast<int>(std::lround(seconds / Engine::defaultFrameTime)));
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    const double deadline = Time::SinceStartup() + seconds;
    // Checked before the first frame, so a condition that already holds costs no time, and once
    // more at the deadline before giving up.
    while (!condition()) {
        if (Time::SinceStartup() >= deadline) return false;
        Step();
    }
    return true;
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, double seconds) {
    if (!WaitFor(condition, seconds)) Fail("waited {} s in vain for {}", seconds, what);
}

void Driver::Until(std::string_view name, double seconds) {
    Until([&] { return IsShown(name); }, name, seconds);
}

void Driver::UntilGone(std::string_view name, double seconds) {
    Until([&] { return !IsShown(name); }, fmt::format("{} to go", name), seconds);
}

void Driver::UntilScene(std::string_view scene, double seconds) {
    if (WaitFor([&] { return Scenes::ActiveName() == scene; }, seconds)) return;
    Fail("waited {} s in vain for the scene {}; this is \"{}\"", seconds, scene, Scenes::ActiveName());
}

void Driver::Expect(std::string_view text) {
    if (!WaitFor([&] { return ShowsText(text); }, Moment)) Fail("no label shows \"{}\"", text);
}

}  // namespace redoubt
