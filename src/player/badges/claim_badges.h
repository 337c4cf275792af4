#pragma once

#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "player/badges/reddot_presenter.h"

namespace redoubt {

struct DailyMissionModelItem;
struct DailyRewardModelItem;

/// Lit while a daily mission has a part to claim: one mission, or with `IsClaimAll`, any.
class ReddotMissionPresenter : public RedDotPresenter {
public:
    bool IsClaimAll = false;
    bool IsIncludeWatchAd = true;  ///< With `IsClaimAll`: whether parts behind an ad count.

    void SetDataDailyMissionItem(const DailyMissionModelItem& mission);

private:
    void Start() override;
    Task<> UpdateReddot(const DailyMissionModelItem* mission);

    Subscriptions disposables;
};

/// Lit while today's daily reward has a part to claim: one part, or with `IsMain`, either.
class ReddotDailyRewardPersenter : public RedDotPresenter {
public:
    bool IsMain = false;

    void SetDataDailyRewardItem(const DailyRewardModelItem& day, bool isAdPart);
    int dayRecevied() const { return dayReceviedRx.Get(); }

private:
    void Start() override;
    void FollowToday();
    Task<> UpdateReddot(bool isAdPart);

    Observable<int> dayReceviedRx;
    Subscriptions disposables;
    Subscriptions disposableMains;
};

}  // namespace redoubt
