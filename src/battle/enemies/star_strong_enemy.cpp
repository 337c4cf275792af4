/*
 * Shows one of three star pictures and keeps all three on the wearer's layer.
 */
#include "battle/enemies/star_strong_enemy.h"

#include "battle/combat/sorting_layers.h"
#include "engine/render/renderer.h"

namespace redoubt {

void StarStrongEnemy::SetLayer(int order, bool isAir) {
    for (Renderer* picture : objects) {
        picture->sortingLayer = isAir ? SortingLayerGame::Air_enemy : SortingLayerGame::Enemy;
        picture->sortingOrder = order;
    }
}

void StarStrongEnemy::SetData(int amountStar) {
    int stars = 0;
    // The pictures stand in order of stars, so 2 activates just the second.
    for (Renderer* picture : objects) picture->SetActive(++stars == amountStar);
}

}  // namespace redoubt
