#pragma once

#include "config/enums/modes.h"

namespace redoubt {

class Node;

/// The whole scene of a battle in that mode: camera, field, combat, interface and the manager that runs them.
/// It plays `GamePlayManager::stage`, from its first frame.
void BuildBattleScene(Node& scene, GameModeType mode);

/// Lets the player's ability stock see the running battle, and gives the balance log its neutral form.
void ConnectBattlePorts();

}  // namespace redoubt
