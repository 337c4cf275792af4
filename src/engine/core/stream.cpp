/*
 * One signal, emitted by the frame loop, drives both the per-frame and the timed streams.
 */
#include "engine/core/stream.h"

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace redoubt {
namespace {

Global<Signal<>> frames;

}  // namespace

Stream<Unit> EveryFrame() {
    return From(*frames);
}

Stream<Unit> Interval(double seconds) {
    return Stream<Unit>([seconds](Stream<Unit>::Sink sink) {
        return frames->Subscribe([seconds, sink, due = Time::SinceStartup() + seconds]() mutable {
            const double now = Time::SinceStartup();
            if (now < due) return;
            // With seconds = 1 and due = 5, a tick at 5.2 sets 6, but one at 7.5 sets 8.5.
            due = now - due < seconds ? due + seconds : now + seconds;
            sink({});
        });
    });
}

void TickStreams() {
    frames->Emit();
}

}  // namespace redoubt
