#pragma once

namespace redoubt {

class Hands;
class Outlook;

/// Lays a mine or a sonic strike where it will hit most. Everything else is kept for an enemy who nears the base.
void UseAbilities(Hands& hands, const Outlook& outlook);

/// Sets guns that have nothing to do on the obstacle that pays best, and calls them off when enemies come.
void ClearObstacles(Hands& hands);

}  // namespace redoubt
