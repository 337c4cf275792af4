#include "player/saves/upload_hold.h"

#include <utility>

#include "player/saves/player_model_manager.h"

namespace redoubt {

UploadHold::UploadHold() : manager(PlayerModelManager::instance) {
    if (manager) ++manager->uploadHolds;
}

void UploadHold::Release() {
    if (std::exchange(isHeld, false) && manager) --manager->uploadHolds;
}

bool UploadHold::IsHeld() {
    return PlayerModelManager::instance && PlayerModelManager::instance->uploadHolds > 0;
}

}  // namespace redoubt
