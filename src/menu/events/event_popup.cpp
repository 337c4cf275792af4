/*
 * Builds the frame that an event's dialog puts around its goods, and keeps its countdown up to
 * date. A derived class calls BuildFrame from its Build and passes its own content as goods. Start
 * then fills the texts that BuildFrame bound, so it needs the built view. The discount is written
 * once, the time left again and again.
 */
#include "menu/events/event_popup.h"

#include "config/config_manager.h"
#include "config/tables/event_configs.h"
#include "engine/core/stream.h"
#include "menu/shop/shop_views.h"
#include "player/controllers/required.h"
#include "player/controllers/time_menu_controller.h"

namespace redoubt {

Countdown Countdown::Of(TimeSpan left) {
    // Clamped before it is split, so an event that has closed gives {0, 0, 0} instead of negative
    // parts.
    left = std::max(left, TimeSpan());
    return {left.Days(), left.Hours(), left.Minutes()};
}

View EventPopup::BuildFrame(const std::string& titleKey, const std::string& pitchKey, const std::string& picture,
                            const View& goods) {
    const View discount = Row(Gap::Tiny, Label("uitext_event_discount_up_to", TextStyle::Small),
                              Value({}, TextStyle::Display).Tint(Theme::gold).BIND(txtDiscount),
                              Value("%", TextStyle::Title).Tint(Theme::gold));
    const View timeLeft = Pill(Row(Gap::Small, Icon("clock", 52), Label({}, TextStyle::Small).BIND(txtCooldownTime)));
    const View banner =
        SaleBanner(Row(Gap::Large, Icon(picture, 116), Label(pitchKey).Tint(Theme::text).AlignText(Align::Start).Grow(),
                       discount.BIND(layoutDiscount), timeLeft));
    return Dialog(titleKey, Column(Gap::Small, banner, Well(goods).Padding(Gap::Tiny).Grow()),
                  {.width = 1820, .height = 1000});
}

void EventPopup::Start() {
    BasePopup::Start();
    const auto& event =
        Required(ConfigManager::GetConfig<EventGeneralConfig>().GetItem(eventIndex), "event", eventIndex);
    layoutDiscount->SetActive(event.isHaveDiscount());
    // Rounded, since 0.6f * 100 is 60.000004.
    txtDiscount->SetText(CompositeFormat("{0:0.##}", event.up_to_percentage_discount * 100));
    // Written once here, so that the text does not stay empty until the first tick.
    UpdateUICooldown(event);
    // The row is held by reference, so the config must stay loaded while this subscription lives.
    Subscribe(Interval(1), [this, &event] { UpdateUICooldown(event); });
}

void EventPopup::UpdateUICooldown(const EventGeneralConfigItem& event) {
    const auto [days, hours, minutes] = Countdown::Of(event.DayCloseUTC() - TimeMenuController::UtcNow());
    txtCooldownTime->SetKeyAndParameters("uitext_common_event_countdown", {days, hours, minutes});
}

}  // namespace redoubt
