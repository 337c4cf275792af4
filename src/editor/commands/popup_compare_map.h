#pragma once

#include "editor/screen/docked_popup.h"

namespace redoubt {

class Text;

/// Sets a map's obstacles, and what they pay, beside those of the reference map with the same id.
/// Its rows are named "compare410" ...
class PopupCompareMap : public DockedPopup {
public:
    using DockedPopup::DockedPopup;

    View Build();

private:
    Ref<Text> txtGoldsCurrent, txtGoldsOld;
};

}  // namespace redoubt
