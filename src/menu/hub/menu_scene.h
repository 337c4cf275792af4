#pragma once

namespace redoubt {

class Node;

void BuildMenuScene(Node& scene);

}  // namespace redoubt
