#pragma once

#include <cstdint>

namespace redoubt {

/// One run of the engine, from start to shutdown; at most one exists at a time.
/// It needs no window: whoever owns it feeds the input, calls `RunFrame` and then draws, or does not.
class Engine {
public:
    static constexpr double defaultFrameTime = 1.0 / 60;

    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every node, ends every task and resets all process-wide state.
    ~Engine();

    void RunFrame(double elapsed = defaultFrameTime);
    /// Runs default frames until that much time has passed.
    void RunFor(double seconds);

private:
    void RunFixedSteps();

    double unsteppedTime = 0;
};

}  // namespace redoubt
