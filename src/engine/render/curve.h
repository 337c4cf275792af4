#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace redoubt {

/// A value over time, in straight lines between keys: `Curve<float>{{0, 0}, {0.2f, 1}, {1, 0}}`.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    explicit Curve(T constant) : keys{Key{0, constant}} {}
    /// At least one key, in order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    T At(float time) const {
        const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
    }

private:
    std::vector<Key> keys;
};

/// The frame to show at a progress from 0 to 1. There must be at least one.
template <class T>
const T& FrameAt(const std::vector<T>& frames, float progress) {
    return frames[std::min(frames.size() - 1, std::size_t(Clamp01(progress) * frames.size()))];
}

}  // namespace redoubt
