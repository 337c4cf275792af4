#pragma once

namespace redoubt {

class Node;

/// Adds the managers of the player's data to a node that outlives scene changes: `PlayerModelManager`,
/// `TimeMenuController`, `GameLoopController`, `CurrencySpecialController` and `IAPController`.
/// Once the tables are there, call `PlayerModelManager::LoadAllModels` and then `CurrencySpecialController::Init`.
void AddPlayerManagers(Node& node);

/// Connects each port of `player/ports` that is still open to its neutral form: offline, no analytics, no store, no
/// battle and no dialogs.
void ConnectNeutralPlayerPorts();

}  // namespace redoubt
