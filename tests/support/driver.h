#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/system_language.h"
#include "engine/scene/node.h"
#include "support/temporary_folder.h"

namespace redoubt {

struct DriverOptions {
    Vec2i size{1920, 1080};
    std::uint64_t seed = 1;
    /// Seconds since 1970: noon of Monday, 4 January 2027, UTC.
    double now = 1'799'064'000;
    SystemLanguage language = SystemLanguage::English;
    /// Empty: a temporary one.
    std::filesystem::path dataFolder;
};

/// Runs an engine with no display on a virtual clock, and plays it as a person would, through pointer and key events.
/// Whatever cannot be done throws, saying why; so does an exception that reaches the frame loop.
///
/// A name is that of a shown node. "PopupShop/btnClose" looks anywhere below another, and "btnBuy#2" is the second in
/// drawing order. Points are the engine's screen pixels, from the bottom left.
class Driver {
public:
    static constexpr double DefaultPatience = 10;

    explicit Driver(DriverOptions options = {});
    virtual ~Driver();

    /// Ends the program as closing its window would. Only `Restart` may follow.
    void Close();
    /// Closes the program and starts it again on the same data folder, that much later.
    void Restart(double secondsLater = 0);
    /// Closes the program and starts it on another data folder, as the player would on another device. The first
    /// folder stays the driver's to come back to; the local server, if any, stays the one that the first start began.
    void RestartOn(const std::filesystem::path& dataFolder, double secondsLater = 0);
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

    /// Each frame that long, as on a slower device.
    void Step(int frames = 1, double frameSeconds = Engine::defaultFrameTime);
    void Wait(double seconds);
    /// Whether the condition came to hold within that time.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// `what` names the condition in the failure.
    void Until(const std::function<bool()>& condition, std::string_view what, double seconds = DefaultPatience);
    void Until(std::string_view name, double seconds = DefaultPatience);
    void UntilGone(std::string_view name, double seconds = DefaultPatience);
    void UntilScene(std::string_view scene, double seconds = DefaultPatience);
    /// Waits a moment for a label that holds this text.
    void Expect(std::string_view text);

    /// Gives the target a moment to appear and come to rest, and scrolls its list to it. Of several of that name it
    /// takes the first that can be tapped. One that stays covered or disabled is a failure.
    void Tap(std::string_view name);
    void Tap(Node& node);
    /// The label that shows exactly this, or else one that holds it.
    void TapText(std::string_view text);
    void TapAt(Vec2 point, MouseButton button = MouseButton::Left);
    /// Comes to rest before it lets go, unless it is to fling.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.2, bool fling = false);
    void MovePointer(Vec2 point);
    void SetButton(bool down, MouseButton button = MouseButton::Left);
    /// Where the pointer is; at first that is the screen's middle.
    void Wheel(float notches);
    /// One key or a chord: "Escape", "LeftControl+s".
    void PressKey(std::string_view names);
    void Type(std::string text);
    /// Random taps, drags, turns of the wheel and keys. Whenever the game quits, it starts it again.
    void Monkey(int actions);

    /// Null if none is shown.
    Node* Find(std::string_view name) const;
    std::vector<Node*> FindAll(std::string_view name) const;
    Node& Get(std::string_view name) const;
    bool IsShown(std::string_view name) const { return Find(name) != nullptr; }
    bool CanTap(std::string_view name) const;
    Vec2 CenterOf(std::string_view name) const;
    /// Of the first shown label on or below the node, without tags.
    std::string TextOf(std::string_view name) const;
    bool ShowsText(std::string_view text) const;
    /// One line for each shown label that does not fit its rectangle.
    std::vector<std::string> OverflowingTexts() const;
    /// The shown nodes, or those within the named one, with their rectangles (from the top left) and texts.
    std::string Tree(std::string_view name = {}) const;
    void Shot(const std::filesystem::path& file) const;

    /// The exceptions that have reached the frame loop are returned here, and fail nothing, while `action` runs.
    std::vector<std::string> CollectErrors(const std::function<void()>& action);
    /// While `action` runs, the frames go on as a request waits for its answer, as on a slow network. Otherwise each
    /// frame first waits for every answer on its way.
    void OnASlowNetwork(const std::function<void()>& action);
    /// From now on the frames go on as a request waits, and while one does each lasts its time on the real clock too,
    /// so that an answer that the server holds back comes as late on the virtual clock.
    void SlowTheNetwork();

protected:
    /// Starts the program in a new engine. The constructor of a subclass calls it for the first one.
    virtual void Launch() {}

private:
    /// How many seconds a tap or an expectation waits.
    static constexpr double Moment = 3;

    void StartEngine();
    void ThrowIfErrors();
    void Send(InputEvent event);
    void TapOneOf(const std::function<std::vector<Node*>()>& candidates, std::string_view what);

    DriverOptions options;
    std::optional<TemporaryFolder> temporaryFolder;
    std::vector<std::string> errors;
    bool collectingErrors = false;
    bool waitsForAnswers = true;
    bool keepsPaceWithAnswers = false;
    Random monkeyRandom;
    std::optional<Engine> engine;
};

}  // namespace redoubt
