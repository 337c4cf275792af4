#pragma once

// Where the floors are joined into one game.

namespace redoubt {

class Node;

/// These two run once, as the program starts.
void ConnectPorts();
void RegisterScenes();

/// Fills the node of the managers that outlive scenes. A reload destroys it and builds it anew.
void BuildPersistentManagers(Node& node);

}  // namespace redoubt
