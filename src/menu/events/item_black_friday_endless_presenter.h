#pragma once

#include "config/tables/event_configs.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class ItemLockPresenter;
class LocalizedText;
class Text;
class View;

struct InputRewardBlackFridayEndless {
    const EventEndlessRewardConfigItem* itemCfg = nullptr;
    /// The row before it in the table; null for the first.
    const EventEndlessRewardConfigItem* prevItemCfg = nullptr;
};

/// One step of the reward chain. It can be taken once the step before it is used up, until it is used up itself.
class ItemBlackFridayEndlessPresenter : public Component {
public:
    static constexpr Vec2 size{388, 312};

    View Build();
    void SetData(const InputRewardBlackFridayEndless& input);
    /// What to tell the player of once it is used up: nothing for a step of the store, which gives its own notice.
    OrderedMap<std::string, int> RewardsToShow() const;
    /// Shrinks away. The task ends as the step is doomed.
    Task<> DestroyItem();

private:
    void ShowReward();
    View RewardSlot(const EventPackageConfigItem::RewardItem& reward, float side);
    void SetUIRealTime(bool canClaim);
    void SetLock();
    bool IsCash() const { return endlessRewardCfg->purchase_item == PurchaseType::cash; }
    bool IsCanPress() const;

    Ref<Image> imgBg;
    Ref<LocalizedText> txtName, txtFree, txtDiscount;
    Ref<Text> txtPriceCash;
    Ref<Button> btnCash, btnFree;
    Ref<Node> parentReward, vfxFrameCash, vfxCanClaim, objCondition, layoutDiscount;
    std::vector<Ref<Image>> listReward;
    Ref<ItemLockPresenter> itemLock;
    const EventPackageConfigItem* eventDetail = nullptr;
    const EventEndlessRewardConfigItem* endlessRewardCfg = nullptr;
    bool isCanClaim = false;
    bool isFirstSetUI = true;
};

}  // namespace redoubt
