#pragma once

#include "player/ports/dialogs.h"

namespace redoubt {

/// Shows what progression has to say, in the game's dialogs and toasts.
class PlayerDialogs final : public PlayerDialogsPort {
public:
    void ShowOk(Notice notice) override;
    void ShowReceviedReward(std::vector<ObjectReceviedReward> rewards) override;
    void OpenDailyReward() override;
    void DisplayToast(const std::string& key) override;
    void DisplayRichToast(const std::string& key, const TextParams& parameters, float seconds) override;
    void EnableLoading() override;
    void DisableLoading(std::function<void()> onHidden) override;
};

}  // namespace redoubt
