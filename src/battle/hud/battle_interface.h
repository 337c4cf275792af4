#pragma once

#include "framework/view/view.h"

namespace redoubt {

/// Gives a battle scene all of its interface: the world overlay, the tile popups, the HUD and the place for dialogs.
/// The battle manager and the main camera must be there by the scene's first frame.
///
///     AddBattleInterface(scene, Make<UIGameplayNormalView>());
void AddBattleInterface(Node& scene, const View& hud);

}  // namespace redoubt
