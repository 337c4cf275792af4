/*
 * Shows the random mode's energy and the wait for the next point, in a bar and in a popup. Both
 * run a one-second timer and take the wait from SecondsToNextEnergy, so their clocks agree. The
 * bar has two writers: ShowEnergy sets whole slots when the energy changes, and UpdateUICooldown
 * fills the next slot bit by bit.
 */
#include "menu/modes/energy.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/stream.h"
#include "menu/hub/menu_views.h"
#include "menu/hub/popup_mission_list.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

// Stands in both countdowns until their timer first writes a time.
constexpr const char* noTime = "--:--";

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

}  // namespace

int SecondsToNextEnergy() {
    const double recharge = General().random_mode_time_to_recharge_energy();
    // Whole seconds are counted: with a recharge of 600 and 125.7 seconds elapsed, 475 remain.
    // Once more than 600 have passed, the result stays at 0.
    const double elapsed = (TimeMenuController::UtcNow() - CurrencyController::GetTimeLastPlusEnergy()).TotalSeconds();
    // A clock set back makes the wait longer than a recharge, and it says so.
    return static_cast<int>(std::max(recharge - std::trunc(elapsed), 0.0));
}

View EnergyBar::Build() {
    // Each slot is an empty icon with a full one on top, and lEnergy collects the full ones in
    // order. Their fill amount decides how much of the empty icon is covered.
    const Views slots = Repeat(General().random_mode_max_energy_storage(), [this](int) {
        return Icon("energy_empty", 60).Add(Picture("ui/icon/energy").BIND(lEnergy));
    });
    const View caption = Row(Gap::Small, Label("menu_random_energy", TextStyle::Note),
                             Value(noTime, TextStyle::Small).BIND(txtCooldownEnergy));
    const View pack = View().Add(Picture("ui/picture/energy_pack")).Grow();
    return Well(Column(Gap::None, pack, caption.Centered(), Row(Gap::None, slots).Centered())).Padding(Gap::Small);
}

void EnergyBar::Start() {
    for (const auto& slot : lEnergy) slot->fillMethod = FillMethod::BottomToTop;
    Subscribe(CurrencyController::GetCurrencyEnery(), [this](int energy) { ShowEnergy(energy); });
    Subscribe(Interval(1), [this] { UpdateUICooldown(); });
}

void EnergyBar::ShowEnergy(int energy) {
    // With an energy of 3 and five slots, slots 0 to 2 are full and the others empty. This also
    // wipes a partial fill, which the next tick draws again.
    for (int slot = 0; slot < std::ssize(lEnergy); ++slot) lEnergy[slot]->fillAmount = slot < energy ? 1 : 0;
    txtCooldownEnergy->SetActive(energy != General().random_mode_max_energy_storage());
}

void EnergyBar::UpdateUICooldown() {
    const int remaining = SecondsToNextEnergy();
    txtCooldownEnergy->SetText(CountdownText(remaining));
    const int energy = CurrencyController::GetCurrencyEnery().Get();
    // The energy doubles as the index of the slot being filled: at 3, that is the fourth. When all
    // five are full there is no slot 5, and without this check the next write would run past the
    // end.
    if (energy < 0 || energy >= std::ssize(lEnergy)) return;
    // At least 1, so that a recharge time of 0 in the config can't cause a division by zero.
    const int recharge = std::max(1, General().random_mode_time_to_recharge_energy());
    // With 150 of 600 seconds remaining, the slot is 0.75 full.
    lEnergy[energy]->fillAmount = 1 - static_cast<float>(remaining) / static_cast<float>(recharge);
}

View PopupOutOfEnergy::Build() {
    const View picture = Stack(Rays(380, Theme::accent), Icon("ui/picture/energy_pack", 230)).Height(270);
    const View countdown = Well(
        Row(Gap::Small, Icon("clock", 56), Label("menu_energy_next"), Value(noTime).Width(130).BIND(txtTimeCooldown))
            .Centered());
    return Dialog("menu_energy_out_title",
                  Column(Gap::Medium, picture, Label("menu_energy_cost", TextStyle::Body, {0}).BIND(txtExtra),
                         countdown, ButtonRow(GlyphButton(Tone::green, "cart", "menu_tab_shop").BIND(btnShop))),
                  {.width = 860});
}

void PopupOutOfEnergy::Start() {
    BasePopup::Start();
    txtExtra->SetParameters({General().random_mode_energy_cost_play_stage()});
    Subscribe(Interval(1), [this] { txtTimeCooldown->SetText(CountdownText(SecondsToNextEnergy())); });
    Subscribe(btnShop->onClick, [this] {
        PopupMissionList::instance->MoveTabShop(CategoryType::energy);
        ClosePopup();
    });
}

}  // namespace redoubt
