#pragma once

namespace redoubt {

class TowerObject;

/// In the random mode a turret can wear out while the player is choosing a target for a card or an ability. This
/// brings the highlights, and the choice itself, up to date with the cell that the turret has just left empty.
void CorrectHighlightsOfFreedCell(const TowerObject& gone);

}  // namespace redoubt
