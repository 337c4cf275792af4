#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class AutoScrollViewHor;
class View;
struct MissionRandomModeConfigItem;

/// One stop of the random mode's reward track: the wave to complete, its free reward, which a tap claims, and its paid
/// one, which is only shown.
class ItemRewardRandomPresenter : public Component {
public:
    explicit ItemRewardRandomPresenter(const MissionRandomModeConfigItem* missionCfg) : missionCfg(missionCfg) {}

    View Build();
    bool IsReached() const;
    /// Scales the free reward.
    void SetSize(float size);

private:
    struct Reward {
        bool isFree;
        Ref<Node> button{}, objClaimed{}, objAni{}, objLock{};
    };

    View BuildReward(Reward& reward);
    void Start() override;
    void Follow(const Reward& reward);
    void ClaimReward(bool isFree);

    const MissionRandomModeConfigItem* missionCfg;
    Reward free{.isFree = true}, paid{.isFree = false};
    Ref<Node> itemFree, objLockRequire, objReached;
};

/// The reward track of the week: a strip of stops, and the last one apart. It keeps the next stop in view and enlarged.
class LayoutRewardRandomModePresenter : public Component {
public:
    View Build();

private:
    void Start() override;
    void AutoScroll();

    Ref<AutoScrollViewHor> autoScrollViewHor;
    /// The last one as well.
    std::vector<Ref<ItemRewardRandomPresenter>> items;
};

}  // namespace redoubt
