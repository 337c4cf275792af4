#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class LocalizedText;
class View;

/// What the details of an upgrade and of a skill card have in common: a picture, a name and a description, and at the
/// foot the buy button, "locked", or that there is nothing more to buy.
class DetailsPanel : public Component {
protected:
    /// What the foot says. An item can be at its top level and yet locked, and then says both.
    struct Offer {
        bool canBuy = false;
        /// The button shows while the item is open and not done.
        bool isOpen = false;
        bool isDone = false;
        bool isLocked = false;
    };

    /// `notes` follow the description, and `price` stands above the button.
    View BuildPanel(const View& notes, const View& price);
    void ShowOffer(const Offer& offer);
    void HideOffer();
    /// Makes the picture jump for joy.
    void Celebrate();

    /// A note that says what must be done first.
    static View ConditionLabel();

    Ref<Image> imgItem;
    Ref<LocalizedText> txtName, txtDes, txtBuy, txtPurchasedLocalize;
    Ref<Button> btnBuy;
    /// Of the item that is shown.
    Subscriptions disposables;

private:
    Ref<Node> txtPurchased, txtLocked, layoutOffer;
};

/// A price of nothing is a dash.
std::string PriceText(int price);

/// "12% -> +18%" with the next level's value in gold, or "12%" where there is no next level.
std::string ProgressText(double now, std::optional<double> next, std::string_view unit);

}  // namespace redoubt
