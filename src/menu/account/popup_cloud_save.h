#pragma once

#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

/// Sends the local saves to the server, or replaces them with the server's copy.
class PopupCloudSave : public BasePopup {
public:
    View Build() override;

private:
    void Start() override;
    Task<> OnSave();
    /// A load that fails leaves both buttons disabled, until the popup is opened again.
    Task<> OnLoad();

    Ref<Button> btnLoad, btnSave;
    Observable<bool> requestingServerRx;
};

}  // namespace redoubt
