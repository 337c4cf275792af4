/*
 * Holds the chosen index and builds the open list anew each time it is shown. The list is a
 * separate node under the root canvas, with a backdrop button that closes it, a panel placed below
 * or above the field, and one button row for each option. A tap on a row closes the list and then
 * sets the value; `list` is set only while it is open.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/flex_layout.h"

namespace redoubt {
namespace {

constexpr int ListSortingOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> value) {
    // An open list has rows for the old options, whose indices may no longer fit.
    Hide();
    options = std::move(value);
    SetValueWithoutNotify(chosen);
}

void Dropdown::SetValue(int index) {
    const int before = chosen;
    SetValueWithoutNotify(index);
    if (const int now = chosen; now != before) onValueChanged.Emit(now);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The outer `max` wins for an empty list: the upper bound is then -1 and the index becomes 0.
    // With three options, 5 becomes 2.
    chosen = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption) caption->SetText(options.empty() ? "" : options[chosen]);
}

void Dropdown::SetCaption(Text& label) {
    caption = label;
    SetValueWithoutNotify(chosen);
}

void Dropdown::Show() {
    const Canvas* canvas = Canvas::RootOf(GetNode());
    if (IsOpen() || options.empty() || !canvas) return;
    list = Instantiate([this](Node& root) { BuildList(root); }, canvas->GetNode(), "dropdownList");
    auto& scroll = *list->GetInChildren<ScrollRect>();
    PlacePanel(*scroll.GetRect().ParentRect());
    scroll.ScrollIntoView(RectOf(scroll.Content().GetNode().Child(chosen)));
}

void Dropdown::Hide() {
    // Clears `list` before destroying the node, so a second call does nothing.
    if (list) std::exchange(list, nullptr)->Destroy();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Hide();
}

void Dropdown::BuildList(Node& root) {
    root.Add<Canvas>(ListSortingOrder, RenderSpace::Screen, Canvas::RootOf(GetNode())->sortingLayer);
    RectOf(root).Fill();
    auto& backdrop = root.Add<Button>();
    backdrop.Subscribe(backdrop.onClick, [self = Ref(this)] { self->Hide(); });

    Node& panel = root.AddChild("panel");
    panel.Add<Cover>();
    panel.Add<Image>(look.panel).color = look.panelColor;
    auto& scroll = panel.AddChild("options").Add<ScrollRect>();
    scroll.GetRect().Fill(Insets::All(look.padding));
    Node& rows = scroll.Content().GetNode();
    rows.Add<FlexLayout>(FlexStyle{.axis = Axis::Vertical});
    for (int index = 0; index < std::ssize(options); ++index) BuildOption(rows.AddChild("option"), index);
}

void Dropdown::BuildOption(Node& row, int index) {
    RectOf(row).SetHeight(look.rowHeight);
    if (index == chosen) row.Add<Image>(look.chosenColor);
    Text& label = row.AddChild("label").Add<Text>(options[index], caption ? caption->Format() : TextFormat{});
    label.GetRect().Fill(Insets::Sides(look.padding, 0));
    auto& button = row.Add<Button>();
    button.Subscribe(button.onClick, [self = Ref(this), index] {
        self->Hide();
        self->SetValue(index);
    });
}

void Dropdown::PlacePanel(RectTransform& panel) const {
    const RectTransform& screen = *panel.ParentRect();
    const Rect bounds = screen.LocalRect();
    // The field's rectangle in the list's own space, where the panel is placed.
    const Rect field = screen.GetNode().WorldTransform().Inverse().Bounds(GetRect().WorldRect());
    const float below = field.min.y - bounds.min.y;
    const float above = bounds.max.y - field.max.y;
    const float wanted = std::min(RunLength(std::ssize(options), look.rowHeight, 0) + 2 * look.padding, look.maxHeight);
    // Opens downwards if all fits there, or if there is no more room above. Wanting 600 with 300
    // below and 500 above, it opens upwards and is 500 high.
    const bool opensDown = below >= wanted || below >= above;

    panel.SetSize({field.Width(), std::min(wanted, opensDown ? below : above)});
    // The pivot is the edge that touches the field, so the panel grows away from it.
    panel.SetPivot(opensDown ? Anchor::Top : Anchor::Bottom);
    panel.GetNode().SetLocalPosition({field.Center().x, opensDown ? field.min.y : field.max.y});
}

}  // namespace redoubt
