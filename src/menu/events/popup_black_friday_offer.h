#pragma once

#include <functional>
#include "menu/events/event_popup.h"

namespace redoubt {

class Image;
struct EventOfferConfigItem;

/// One package of the event's sale. Once it is sold out, only its cover keeps it from being bought.
class ItemBlackFirdayOfferPresenter : public Component {
public:
    View Build();
    void SetData(const EventOfferConfigItem& itemConfig);

private:
    Ref<LocalizedText> txtName, txtAmountCanBuy, txtDiscount;
    Ref<Image> imgPackage;
    Ref<Node> parentReward, layoutPurchsed, layoutDiscount;
    Ref<Button> btnBuy;
    Ref<Text> txtPrice;
};

/// The event that sells packages at a discount.
class PopupBlackFridayOffer : public EventPopup {
public:
    PopupBlackFridayOffer() : EventPopup(EventIndex::black_friday_offer) {}

    /// `onClose`, which may be empty, runs once the dialog has closed, or at once if there is nothing on offer.
    static void ShowPopup(std::function<void()> onClose = {});
    View Build() override;

private:
    void Start() override;
    void AfterRunAnimClose() override;

    Ref<Node> parentItem;
    std::function<void()> onClosePopup;
};

}  // namespace redoubt
