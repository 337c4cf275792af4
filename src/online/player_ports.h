#pragma once

namespace redoubt {

/// Connects the server, analytics and store ports of the player's data to the online managers.
void ConnectOnlinePlayerPorts();

}  // namespace redoubt
