#include "player/saves/upload_hold.h"

#include <utility>

namespace redoubt {
namespace {

int holds = 0;

}  // namespace

UploadHold::UploadHold() {
    ++holds;
}

void UploadHold::Release() {
    if (std::exchange(isHeld, false)) --holds;
}

bool UploadHold::IsHeld() {
    return holds > 0;
}

}  // namespace redoubt
