#pragma once

#include "config/enums/objects.h"
#include "devtools/cheats/cheat_tab.h"
#include "engine/core/ordered_map.h"

// The tabs that change the running battle, and nothing beyond it.
namespace redoubt {

/// The currency, the wave and the base's life, and the read-outs on the field. Empty outside a battle.
class CheatToolResourceGamePlayPresenter : public CheatTab {
private:
    void Start() override;
    void InitToggle();
};

/// The weights by which the random mode deals. Setting one spreads the rest evenly over the others.
class CheatToolRandomPresenter : public CheatTab {
private:
    void Start() override;
    void ChangeAllData(ObjectIndex kind, double rate);

    OrderedMap<ObjectIndex, Ref<CheatToolSetValueDoublePresenter>> rows;
};

/// Pays what obstacles and waves would have paid, to try a late wave with the money that a player would have.
class CheatToolRewardPresenter : public CheatTab {
public:
    View Build();

private:
    void Start() override;
    void DestroyObstacles(int percent, bool withBuff);
    void EnableButtons(bool isEnabled);

    Ref<Button> btnDestroyObject, btnDestroyObjectWithBuff, btnDestroyObjectWithBuff50, btnDestroyObjectWithBuff75;
};

}  // namespace redoubt
