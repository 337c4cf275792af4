#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace redoubt::detail {

/// What a tween or a sequence is: something that can be put at any point of its time.
struct Timeline {
    struct Child {
        float start;
        std::shared_ptr<Timeline> timeline;
    };

    static constexpr double notBegun = -1;

    /// With the delay and all loops; infinite for one that loops for ever.
    double TotalDuration() const;
    bool IsAlive() const { return !killed && target; }
    /// Callbacks fire only on the way forward.
    void Seek(double time);

    Ref<Object> target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    std::function<void()> onUpdate;
    std::vector<Child> children;

    float duration = 0;
    float delay = 0;
    float timeScale = 1;
    float lastAppendedAt = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Default;

    double elapsed = 0;
    bool killed = false;
    bool nested = false;

private:
    int LoopsDoneAt(double time) const;
    void Show(int loop, double timeInLoop);
    void Rewind();

    /// Since the end of the delay.
    double position = notBegun;
    double shownTime = 0;
};

}  // namespace redoubt::detail
