#include "framework/view/containers.h"

#include "engine/ui/layout/safe_area.h"

namespace redoubt {
namespace {

View ScrollView(ScrollDirection direction, const View& content) {
    return View([=](Node& node) { content(node.Add<ScrollRect>(direction).Content().GetNode()); });
}

}  // namespace

View Spacer() {
    return View().Grow();
}

View ScrollDown(const View& content) {
    return ScrollView(ScrollDirection::Vertical, content);
}

View ScrollAcross(const View& content) {
    return ScrollView(ScrollDirection::Horizontal, content);
}

View WithinSafeArea(const View& content) {
    return Stack(content).Fill().With<SafeArea>();
}

}  // namespace redoubt
