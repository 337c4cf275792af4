/*
 * Reports a failed save twice over: the exception's text goes to the log, while the player gets a
 * sound and a localized toast.
 */
#include "widgets/dialogs/unsaved_purchase.h"

#include "engine/core/log.h"
#include "framework/toast/toast_manager.h"
#include "widgets/audio/audio_controller.h"

namespace redoubt {

void TellUnsavedPurchase(std::string_view what, const std::exception& error, std::string_view messageKey) {
    Log::Error("[save] {} was not made: {}", what, error.what());
    AudioController::PlaySound(AudioKey::denied);
    ToastManager::DisplayToast(std::string(messageKey));
}

}  // namespace redoubt
