/*
 * BeginFrame moves one shared record forward once per frame, and the readers work from that
 * record, so a time read twice outside the fixed steps stays the same until the next frame.
 * UnixNow is the exception: it asks the system on each call unless a virtual clock is set.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/global.h"

namespace redoubt::Time {
namespace {

/// After a stall the game slows down for a frame rather than leaping ahead.
constexpr double longestFrame = 0.1;

struct Clock {
    float delta = 0;
    double sinceStartup = 0;
    std::int64_t frame = 0;
    bool inFixedStep = false;
    bool isVirtual = false;
    std::optional<double> unixAtStartup;
};
Global<Clock> state;

double SystemUnixNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

float DeltaTime() {
    return state->inFixedStep ? fixedDeltaTime : state->delta;
}

double SinceStartup() {
    return state->sinceStartup;
}

std::int64_t FrameCount() {
    return state->frame;
}

double UnixNow() {
    return state->isVirtual ? SteadyUnixNow() : SystemUnixNow();
}

double SteadyUnixNow() {
    // The start is worked back on the first call and then kept. A system clock of 1000 at 5
    // seconds since start-up gives 995, so at 8 seconds this returns 1003 whatever the system
    // clock says by then.
    if (!state->unixAtStartup) state->unixAtStartup = SystemUnixNow() - state->sinceStartup;
    return *state->unixAtStartup + state->sinceStartup;
}

void SetVirtualClock(double unixSeconds) {
    state->isVirtual = true;
    // Overwrites a start that was worked out earlier, so the steady reading jumps to `unixSeconds`
    // as well.
    state->unixAtStartup = unixSeconds - state->sinceStartup;
}

void BeginFrame(double elapsed) {
    // Only the frame length is capped. An `elapsed` of 0.5 gives a delta of 0.1 but adds the full
    // 0.5 to the total.
    state->delta = static_cast<float>(std::min(elapsed, longestFrame));
    state->sinceStartup += elapsed;
    ++state->frame;
}

void SetInFixedStep(bool inFixedStep) {
    state->inFixedStep = inFixedStep;
}

}  // namespace redoubt::Time
