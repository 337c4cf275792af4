#pragma once

#include "devtools/cheats/cheat_tab.h"

// The tabs that work the other tools.
namespace redoubt {

/// The balance log, the battle's snapshot, and the reloading of the waves, whose button is hidden.
class CheatToolBalancePresenter : public TabSelectPresenter {
public:
    View Build();

private:
    void Start() override;

    Ref<Button> btnLoadConfigEnemySpawn, btnShareDataGameplay, btnShareGGSheet, btnSaveData, btnLoadData;
    Ref<Node> layoutSaveData;
};

/// Sets `AutoPlay`.
class CheatToolValidatePresenter : public CheatTab {
public:
    View Build();

private:
    void Start() override;
};

class CheatToolResolutionPresenter : public CheatTab {
private:
    void Start() override;
    void SetResolution() const;

    int width = 1920;
    int height = 1080;
};

}  // namespace redoubt
