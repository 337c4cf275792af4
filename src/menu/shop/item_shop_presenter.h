#pragma once

#include <string>
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class LocalizedText;
class Text;
class View;
enum class Tone;
struct ShopConfigItem;

/// The card of one shop row: its picture and amount, its limit, and the stage that opens it. The kinds add how it is
/// paid for. Only the covers keep a locked or sold-out card from being bought.
class ItemShopPresenter : public Component {
public:
    virtual void SetData(const ShopConfigItem& row);

protected:
    /// The card around `body`, whose views are stacked below `title`.
    View BuildCard(Tone tone, const View& title, const View& body);
    /// The picture with its amount and the information button.
    View BuildPicture(const View& showcase);
    View BuildLimit();
    View BuildInfoButton();

    virtual void SetText() {}
    virtual void SetImageIcon() = 0;
    virtual void HandleBuy() = 0;
    virtual void HandleBtnInfo() = 0;

    void SetAmountText(int amount);
    void ShowReceviedReward(int count) const;
    /// Explains the ability that the row sells, if it is one.
    void ShowPopupInfo() const;
    bool IsCanBuyDailyItem() const;
    void HandleDailyItem() const;

    Ref<Text> txtAmount;
    Ref<Image> iconGold;
    Ref<Button> btnBuy, btnInfo;
    Ref<LocalizedText> txtAmountCanBuy;
    bool isDailyItem = false;
    const ShopConfigItem* shopConfigItem = nullptr;

private:
    void Start() override;
    void HandleLockItem();
    void FollowAccountLimit();
    void FollowDailyStock();
    void FollowStageCondition();

    Ref<Node> purchased, objCondition;
    Ref<LocalizedText> txtCondition;
};

}  // namespace redoubt
