#pragma once

#include <cstdint>

/// Engine time. It is real time, in seconds: a battle's speed and pause never change it.
namespace redoubt::Time {

inline constexpr float fixedDeltaTime = 0.02f;

/// The length of this frame, or `fixedDeltaTime` during a fixed step.
float DeltaTime();
/// From start-up to the beginning of this frame. Unlike `DeltaTime`, it counts a long stall in full.
double SinceStartup();
std::int64_t FrameCount();

/// The device's clock, in seconds since 1970 UTC.
double UnixNow();
/// The device's clock as it stood at start-up plus the time since, so changing the system time does not move it.
double SteadyUnixNow();
/// Replaces the device's clock by one that reads `unixSeconds` now and advances with the frames.
void SetVirtualClock(double unixSeconds);

/// For the frame loop.
void BeginFrame(double elapsed);
void SetInFixedStep(bool inFixedStep);

}  // namespace redoubt::Time
