#pragma once

#include "framework/popup/base_popup.h"

namespace redoubt {

/// The map of the preview, large and with its airways.
class PopupMiniMap : public BasePopup {
public:
    View Build() override;

private:
    void AfterRunAnim() override;
    void OnClosePopup(bool isRunAnim) override;
    void OnDestroy() override;
};

/// The button that opens it.
View MiniMapButton();
/// The same button, left for its owner to connect.
View ShowMiniMapButton();

}  // namespace redoubt
