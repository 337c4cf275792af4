#pragma once

#include "devtools/cheats/cheat_tab.h"

namespace redoubt {

/// Sets the `CriticalOverrides`, which last until a battle ends.
class CheatToolCriticlePresenter : public CheatTab {
private:
    struct Gun;
    struct Ability;

    void Start() override;
    void AddRows(const Gun& gun);
    void AddRows(const Ability& ability);
};

}  // namespace redoubt
