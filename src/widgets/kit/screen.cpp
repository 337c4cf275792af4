/*
 * Stacks a scene's interface as sibling canvases, one for each call of AddLayer. BuildScreen makes
 * the popup and tooltip layers before the view itself, so both managers' nodes come first.
 */
#include "widgets/kit/screen.h"

#include "engine/ui/canvas.h"
#include "framework/popup/popup_manager.h"
#include "widgets/kit/theme.h"
#include "widgets/overlays/tooltip.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

void AddPopupManager(Node& node) {
    node.Add<PopupManager>().isCanGoBack = [] {
        return Tutorial().isWaitRunTutorial() || Tutorial().IsTutorialForGameplay();
    };
}

}  // namespace

Node& AddLayer(Node& parent, int order, const View& view) {
    Node& canvas = parent.AddChild("canvas");
    canvas.Add<Canvas>(order);
    return view.AddTo(canvas);
}

Node& BuildScreen(Node& scene, const View& view) {
    // The sorting orders, 100 and 300 against the screen's 0, decide what is in front, not the
    // order of these calls.
    AddLayer(scene, UiLayer::Popups, View(AddPopupManager).Name("popups"));
    AddLayer(scene, UiLayer::Tooltips, View().With<TooltipManager>().Untouchable().Name("tooltips"));
    return AddLayer(scene, UiLayer::Screen, view);
}

}  // namespace redoubt
