/*
 * Holds the process-wide time source and season starts, and falls back to the device's time while
 * no source is set.
 */
#include "config/game_clock.h"

#include "engine/core/global.h"

namespace redoubt {

namespace {

Global<std::function<DateTime()>> clockSource;
Global<SeasonStarts> seasons;

}  // namespace

DateTime GameClock::UtcNow() {
    // An empty std::function tests false; calling it would throw.
    return *clockSource ? (*clockSource)() : DateTime::UtcNow();
}

void GameClock::SetSource(std::function<DateTime()> source) {
    *clockSource = std::move(source);
}

SeasonStarts& GameClock::Seasons() {
    return *seasons;
}

}  // namespace redoubt
