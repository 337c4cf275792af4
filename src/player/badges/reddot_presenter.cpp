/*
 * Switches the dot's node on or off for the derived badges.
 */
#include "player/badges/reddot_presenter.h"

#include "engine/scene/node.h"

namespace redoubt {

void RedDotPresenter::Show(bool isLit) {
    img->SetActive(isLit);
}

}  // namespace redoubt
