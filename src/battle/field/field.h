#pragma once

#include "config/enums/modes.h"

namespace redoubt {

class Node;

/// Gives a battle scene its camera, and the managers of the map and of what stands on it.
void AddField(Node& scene);

/// Takes everything off the map: units, shots, obstacles, marks and the widgets that hover over them.
void ClearField();
/// Builds that map, with its lights, obstacles, landing zones and airways.
void LayOutField(int mapId, GameModeType mode);

}  // namespace redoubt
