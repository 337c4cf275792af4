#pragma once

#include "engine/core/observable.h"
#include "framework/common/scene_singleton.h"

#include <cstdint>

namespace redoubt {

/// The star balance. It is never stored: it is the stars won on stages less those that the skill cards' levels cost.
class CurrencySpecialController : public SceneSingleton<CurrencySpecialController> {
public:
    /// 0 until `Init`.
    Observable<std::int64_t> starRx;

    /// Makes the balance follow the models; call it after each load.
    void Init();

    std::int64_t star() const { return starRx.Get(); }
    static int GetTotalStarOwer();
    static int GetTotalStarRemain();

private:
    void FollowStages();
    void Recount();

    Subscriptions modelChanges;
    Subscriptions disposableStars;
};

}  // namespace redoubt
