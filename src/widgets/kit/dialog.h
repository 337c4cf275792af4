#pragma once

#include "framework/popup/base_popup.h"
#include "widgets/kit/labels.h"

// The frames that a `BasePopup` builds itself in. They find the popup, and give it its content and close buttons.

namespace redoubt {

struct DialogStyle {
    /// At most 1840 by 1000.
    float width = 1040;
    /// Zero: as high as the content, but no higher than the screen.
    float height = 0;
    bool closeButton = true;
    /// A tap beside the dialog closes it.
    bool closeOnOutside = false;
};

/// A framed window with a title plate, in the middle of a dimmed screen.
View Dialog(const Caption& title, const View& content, const DialogStyle& style = {});
/// The same with no window around the content.
View BareDialog(const View& content, bool closeOnOutside = false);
/// A whole screen with a top bar: a back button, the title, and `barEnd` at the right.
View FullScreenDialog(const Caption& title, const View& content, const View& barEnd = {});

/// Makes a button one of those that close the popup around it.
View Closing(const View& button);
/// The red cross, named "btnClose".
View CloseButton();

/// The buttons at the foot of a dialog.
template <class... Buttons>
View ButtonRow(const Buttons&... buttons) {
    return Row(Gap::Large, buttons...).Pack(Justify::Center);
}

}  // namespace redoubt
