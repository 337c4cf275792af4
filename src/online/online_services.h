#pragma once

namespace redoubt {

class Node;

/// Once per run, before the first scene: connects a stand-in for each vendor service that is still open, and the
/// server, analytics and store ports of the player's data; gives the game clock its seasons; registers "MoreScene".
void ConnectOnlineServices();

/// Adds the online managers to the node that outlives scene changes.
void AddOnlineManagers(Node& node);

}  // namespace redoubt
