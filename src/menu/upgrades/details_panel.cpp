/*
 * Lays out the panel that shows one item's details and switches the parts of its foot. BuildPanel
 * has to run before the other members, because it binds the references that they use. Most texts
 * start empty and are filled by the derived presenters, which also decide when the foot is shown.
 */
#include "menu/upgrades/details_panel.h"

#include "engine/tween/tween.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

View StatePlate(const std::string& icon, const View& label) {
    return Well(Row(Gap::Small, Icon(icon, 60), label).Centered());
}

}  // namespace

View DetailsPanel::BuildPanel(const View& notes, const View& price) {
    // The rays are wider than the space they may fill, so a mask inset by 4 cuts them off inside
    // the frame.
    const View stand = View().Add(View().Add(Rays(420, Theme::accent)).With<RectMask>().Fill(Insets::All(4)),
                                  Stack(Icon({}, 168).BIND(imgItem)));
    const View text = Column(Gap::Small, Label({}).TextSize(32).BIND(txtDes), notes).Pack(Justify::Center);
    const View locked = StatePlate("lock", Label("menu_upgrade_locked", TextStyle::Heading).Tint(Theme::mutedText));
    const View done = StatePlate("check", Label({}, TextStyle::Heading).Tint(Theme::good).BIND(txtPurchasedLocalize));
    // A card can be at its top level and yet locked, and then says both.
    const View action = Row(Gap::Small, locked.BIND(txtLocked).Grow(), done.BIND(txtPurchased).Grow(),
                            PrimaryButton(Label({}, TextStyle::Button).BIND(txtBuy)).BIND(btnBuy).Grow())
                            .AlignItems(Align::Stretch);
    const View offer = Column(Gap::Small, Row(Gap::Huge, price).Centered().Height(56), action.Height(108));
    return Panel(Column(Gap::Small, Label({}, TextStyle::Title).TextSize(46).BIND(txtName),
                        Well(stand).Padding(0).MinSize(0, 150).Grow(1), Well(text).MinSize(0, 270).Grow(1),
                        offer.BIND(layoutOffer)))
        .Width(560);
}

View DetailsPanel::ConditionLabel() {
    return Label({}, TextStyle::Note).Tint(Theme::bad).Hidden();
}

// The flags act one by one: done and locked together show both plates and no button. canBuy only
// enables or disables the button and does not hide it.
void DetailsPanel::ShowOffer(const Offer& offer) {
    layoutOffer->SetActive(true);
    btnBuy->SetInteractable(offer.canBuy);
    btnBuy->SetActive(offer.isOpen && !offer.isDone);
    txtPurchased->SetActive(offer.isDone);
    txtLocked->SetActive(offer.isLocked);
}

void DetailsPanel::HideOffer() {
    layoutOffer->SetActive(false);
}

void DetailsPanel::Celebrate() {
    AudioController::PlaySound(AudioKey::unlock);
    Node& picture = imgItem->GetNode();
    // An earlier jump may still be running, and two tweens would fight over the scale.
    KillTweens(picture);
    picture.SetLocalScale(1.35f);
    TweenScale(picture, 1, 0.35f).SetEase(Ease::OutBack);
}

std::string PriceText(int price) {
    return price == 0 ? "-" : std::to_string(price);
}

// The second part is the whole value at the next level, not the difference: 12 and 18 give +18,
// not +6. Without a next level, `next` is not read.
std::string ProgressText(double now, std::optional<double> next, std::string_view unit) {
    const std::string text = CompositeFormat("{0}{1}", now, unit);
    return next ? text + CompositeFormat(" -> <color=#D6B342>+{0}{1}</color>", *next, unit) : text;
}

}  // namespace redoubt
