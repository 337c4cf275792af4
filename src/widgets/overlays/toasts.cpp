/*
 * Supplies ToastManager with a template for its toasts, each a ToastItem with a padded plate.
 */
#include "widgets/overlays/toasts.h"

#include "framework/toast/toast_manager.h"
#include "widgets/kit/labels.h"

namespace redoubt {
namespace {

void BuildToast(Node& node) {
    ToastItem& toast = node.Add<ToastItem>();
    const View message = Value({}, TextStyle::Heading).Wrapped();
    // Both texts grow from the same message view and lie in one place, one for each kind of
    // localised component. The stack is built onto the toast's own node.
    Stack(message.With<LocalizedText>().Bind(toast.txtMsg, "txtMsg"),
          message.With<LocalizedLegacyText>().Bind(toast.txtLegacyMsg, "txtLegacyMsg"))
        .Padding({56, 24, 56, 32})
        .Background("ui/kit/toast")
        .MaxWidth(1400)
        .Pin(Anchor::Center)(node);
}

}  // namespace

View Toasts() {
    return View().With<ToastManager>(Template(BuildToast)).Untouchable().Name("toasts");
}

}  // namespace redoubt
