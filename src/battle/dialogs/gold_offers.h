#pragma once

#include <string>

#include "battle/dialogs/pausing_popup.h"

namespace redoubt {

/// Offers a gift for the running battle through a rewarded placement, and closes once it is granted.
class GoldOfferPopup : public PausingPopup {
protected:
    View Offer(const std::string& titleKey, const View& picture, const Views& description);
    /// Asks for the placement.
    virtual void Take() = 0;
    void Start() override;

private:
    Ref<Button> btnWatchAd;
};

/// For the rest of the battle every obstacle pays more.
class PopupAdGoldBuff : public GoldOfferPopup {
public:
    View Build() override;

private:
    void Take() override;
};

/// An amount of battle currency, a few times in each battle.
class PopupAdGoldPlus : public GoldOfferPopup {
public:
    View Build() override;

private:
    void Take() override;
};

}  // namespace redoubt
