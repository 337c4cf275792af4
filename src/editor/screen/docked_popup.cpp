/*
 * Builds a titled panel with a close button, and a triangle that leads from the panel to another
 * node. Frame binds the nodes, and LateUpdate reads them every frame to redraw the triangle, so a
 * subclass has to build its view from Frame.
 */
#include "editor/screen/docked_popup.h"

#include "editor/screen/editor_widgets.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "engine/core/stream.h"
#include "engine/platform/screen.h"
#include "framework/components/ui_mesh.h"

namespace redoubt {
namespace {

constexpr float panelWidth = 520;
/// Half the pointer's base, and how far that reaches into the panel.
constexpr Vec2 pointerBase{5, 24};

}  // namespace

View DockedPopup::Frame(const std::string& title, const View& content) {
    const View head = Row(Gap::Small, Value(title, TextStyle::Heading).AlignText(Align::Start).Grow(),
                          RoundButton("close", Tone::red, editorControlHeight).BIND(btnClose));
    const View pointer = View().With<UIMesh>().Pin(Anchor::Center).Untouchable().BIND(arrowMesh).Hidden();
    return Stack(Panel(Column(Gap::Small, head, content.Grow())).Padding({24, 18, 24, 28}).BIND(contentObj),
                 pointer.Add(View().BIND(arrowPos1), View().BIND(arrowPos2)))
        .Width(panelWidth)
        .Then([this](Node&) {
            arrowMesh->color = Theme::gold;
            Subscribe(btnClose->onClick, [this] { ClosePopup(); });
        });
}

void DockedPopup::ClosePopup() {
    GetNode().Destroy();
}

bool DockedPopup::IsInFront() const {
    // The parent's last child is the one opened latest. A doomed node is ruled out first, since it
    // may still be among the children.
    return !GetNode().IsDoomed() && GetNode().Parent()->Children().back() == &GetNode();
}

void DockedPopup::CloseWhenMapChanges() {
    // Skip(1) drops the stream's first value, so that only a later one closes the popup.
    Subscribe(From(EditorScreen().selectMapRx).Skip(1), [this] { ClosePopup(); });
}

void DockedPopup::LateUpdate() {
    arrowMesh->SetActive(static_cast<bool>(contentPos));
    if (!contentPos) return;

    const Rect panel = RectOf(*contentObj).ScreenRect();
    const Vec2 base = pointerBase * Canvas::ScaleFactor();
    // The pointer follows the target's height but stops short of the panel's max.y. With a scale
    // of 1 and max.y at 900, the middle stays at or below 852, and the base then spans 828 to 876.
    const Vec2 edge{panel.min.x + base.x, std::min(contentPos->Position().y, panel.max.y - 2 * base.y)};
    arrowMesh->GetNode().SetPosition(Vec2(Vec2i{Screen::Width() / 2, Screen::Height() / 2}));
    arrowPos1->SetPosition(edge + Vec2{0, base.y});
    arrowPos2->SetPosition(edge - Vec2{0, base.y});
    arrowMesh->CreateTriangle(*arrowPos1, *arrowPos2, *contentPos);
}

}  // namespace redoubt
