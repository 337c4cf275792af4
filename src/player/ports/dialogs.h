#pragma once

#include "config/enums/abilities.h"
#include "framework/localization/text_params.h"

#include <functional>
#include <string>
#include <vector>

namespace redoubt {

struct ObjectReceviedReward {
    NameItem nameItem = NameItem::none;
    int amount = 0;

    bool operator==(const ObjectReceviedReward&) const = default;
};

/// A dialog with one button. Its texts are localisation keys.
struct Notice {
    std::string titleKey{};  ///< Empty for the dialog's default.
    std::string messageKey;
    TextParams parameters{};
    std::function<void()> okCallback{};
};

/// How progression speaks to the player. As it stands it shows nothing, and confirms every notice at once.
class PlayerDialogsPort {
public:
    virtual ~PlayerDialogsPort() = default;

    virtual void ShowOk(Notice notice) {
        if (notice.okCallback) notice.okCallback();
    }
    virtual void ShowReceviedReward(std::vector<ObjectReceviedReward>) {}
    virtual void OpenDailyReward() {}

    virtual void DisplayToast(const std::string& /*key*/) {}
    /// On the rich-text label, rising for that many seconds.
    virtual void DisplayRichToast(const std::string& /*key*/, const TextParams&, float /*seconds*/) {}

    virtual void EnableLoading() {}
    /// The callback, which may be empty, runs once the overlay is gone.
    virtual void DisableLoading(std::function<void()> onHidden) {
        if (onHidden) onHidden();
    }
};

}  // namespace redoubt
