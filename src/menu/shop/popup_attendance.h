#pragma once

#include <string>
#include "framework/popup/base_popup.h"

namespace redoubt {

class CanvasGroup;
class Image;
class LocalizedText;
class Text;

/// One day of the attendance package, and the way to collect it.
class ItemRewardAttendancePresenter : public Component {
public:
    View Build();
    void SetData(const std::string& packageIndex, int day, int amount);

private:
    void Start() override;
    void Refresh();
    void Received() const;

    Ref<Node> objPurchased, animLight;
    std::vector<Ref<Button>> btnRecevieds;
    Ref<LocalizedText> txtTitle;
    Ref<Text> txtAmount;
    Ref<Image> icon;
    Ref<CanvasGroup> uigrayScaleButtonReceive;
    std::string indexShop;
    int numberDay = 0;
    Subscriptions disposables;
};

/// Sells the package that pays out day by day, and shows its days.
class PopupAttendance : public BasePopup {
public:
    static constexpr const char* indexShop = "attendance_package";

    View Build() override;

private:
    void Start() override;

    Ref<Button> btnBuy;
    Ref<Text> txtPrice;
    Ref<Node> parent;
    Ref<LocalizedText> txtTitle, txtDes;
    Subscriptions disposables;
};

}  // namespace redoubt
