#pragma once

#include "engine/core/object.h"

namespace redoubt {

class PlayerModelManager;

/// While one is held, no upload leaves: a login that is still to choose between the cloud copy and the local saves must
/// find the cloud copy as it was, and must not have it replaced by saves that the player may yet throw away.
///
/// A hold counts for the saves' manager of its making: a reload or a new start ends it.
class UploadHold {
public:
    UploadHold();
    ~UploadHold() { Release(); }
    UploadHold(const UploadHold&) = delete;
    UploadHold& operator=(const UploadHold&) = delete;

    /// Before its end; once is enough.
    void Release();
    static bool IsHeld();

private:
    Ref<PlayerModelManager> manager;
    bool isHeld = true;
};

}  // namespace redoubt
