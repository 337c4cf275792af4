#pragma once

#include "config/enums/shop.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class LocalizedText;
class Text;
class TimeSpan;
struct EventGeneralConfigItem;

/// The frame of both events: a banner with the best discount and the time that is left. It outlives its event.
class EventPopup : public BasePopup {
protected:
    explicit EventPopup(EventIndex eventIndex) : eventIndex(eventIndex) {}

    View BuildFrame(const std::string& titleKey, const std::string& pitchKey, const std::string& picture,
                    const View& goods);
    void Start() override;

private:
    void UpdateUICooldown(const EventGeneralConfigItem& event);

    EventIndex eventIndex;
    Ref<LocalizedText> txtCooldownTime;
    Ref<Node> layoutDiscount;
    Ref<Text> txtDiscount;
};

struct Countdown {
    std::int64_t days = 0, hours = 0, minutes = 0;

    /// In whole minutes, and never below zero.
    static Countdown Of(TimeSpan left);
    bool operator==(const Countdown&) const = default;
};

}  // namespace redoubt
