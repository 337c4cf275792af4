#pragma once

namespace redoubt {

class Node;

/// Once in a run, before the first scene: connects the vendors' stand-ins and the online ports of the player's data,
/// and gives the game clock the server's seasons.
void ConnectOnlineServices();

/// Adds the online managers to the node that outlives scene changes.
void AddOnlineManagers(Node& node);

}  // namespace redoubt
