#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/enums/shop.h"
#include "engine/core/port.h"
#include "engine/core/task.h"

namespace redoubt {

/// What the server says of an account that is waiting to be deleted. Times are Unix seconds.
struct PendingDeletion {
    std::int64_t request_time = 0;
    std::int64_t out_time = 0;
    std::string nickname;
};

/// The dialogs of higher floors that lower ones open. As it stands nothing opens; see app/game_dialogs.h.
class DialogsPort {
public:
    virtual ~DialogsPort() = default;

    /// Ends once the shop is open on that tab, not when it closes.
    virtual Task<> ShowShop(CategoryType) { co_return; }
    /// Behind a fade.
    virtual void OpenSettings() {}
    virtual void OpenHelp() {}
    virtual void OpenDailyReward() {}

    virtual void OpenBanUser() {}
    virtual void OpenDeletedAccount(const PendingDeletion&) {}
    /// `onCancel` runs whenever the dialog closes, also after `onReview`.
    virtual void OpenReviewGame(std::function<void()> /*onReview*/, std::function<void()> /*onCancel*/) {}

    /// Checks the content and shows what is wrong, if the developers' settings ask for it.
    virtual void CheckAllMode() {}
    /// Without the cheat panels their buttons stay hidden.
    virtual bool HasCheatTools() const { return false; }
    virtual void OpenCheatTool() {}
    virtual void OpenCheatToolGamePlay() {}
};

inline DialogsPort& Dialogs() {
    return Port<DialogsPort>::Get();
}

}  // namespace redoubt
