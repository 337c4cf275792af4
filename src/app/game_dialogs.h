#pragma once

#include "widgets/ports/dialogs_port.h"

namespace redoubt {

/// Opens the menu's and the developers' dialogs for the floors below them.
class GameDialogs final : public DialogsPort {
public:
    Task<> ShowShop(CategoryType category) override;
    void OpenSettings() override;
    void OpenHelp() override;
    void OpenDailyReward() override;
    void OpenBanUser() override;
    void OpenDeletedAccount(const PendingDeletion& info) override;
    void OpenReviewGame(std::function<void()> onReview, std::function<void()> onCancel) override;
    void CheckAllMode() override;
    bool HasCheatTools() const override;
    void OpenCheatTool() override;
    void OpenCheatToolGamePlay() override;
};

}  // namespace redoubt
