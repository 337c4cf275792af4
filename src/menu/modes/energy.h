#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class Image;
class LocalizedText;
class Text;

/// Until the next point of energy; never less than none.
int SecondsToNextEnergy();

/// The random mode's energy as a row of slots. While it is not full, the next slot fills up; while it is not exactly
/// full, a clock counts down.
class EnergyBar : public Component {
public:
    View Build();

private:
    void Start() override;
    void ShowEnergy(int energy);
    void UpdateUICooldown();

    std::vector<Ref<Image>> lEnergy;
    Ref<Text> txtCooldownEnergy;
};

/// Says what a random-mode battle costs and when the next point of energy comes, and leads to the shop.
class PopupOutOfEnergy : public BasePopup {
public:
    View Build() override;

private:
    void Start() override;

    Ref<Text> txtTimeCooldown;
    Ref<LocalizedText> txtExtra;
    Ref<Button> btnShop;
};

}  // namespace redoubt
