/*
 * Counts the holds that keep uploads back, for the current manager alone: the count restarts at
 * zero when another manager takes over.
 */
#include "player/saves/upload_hold.h"

#include <utility>

#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

/// The holds of the manager that serves now.
int& Holds() {
    static Ref<PlayerModelManager> counted;
    static int holds = 0;
    if (counted != PlayerModelManager::instance) {
        counted = PlayerModelManager::instance;
        holds = 0;
    }
    return holds;
}

}  // namespace

UploadHold::UploadHold() : manager(PlayerModelManager::instance) {
    ++Holds();
}

void UploadHold::Release() {
    // A second release does nothing, and a hold taken under an earlier manager does not lower the
    // new one's count. With two holds alive, releasing one still leaves uploads held.
    if (std::exchange(isHeld, false) && manager == PlayerModelManager::instance) --Holds();
}

bool UploadHold::IsHeld() {
    return Holds() > 0;
}

}  // namespace redoubt
