#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "support/driver.h"

namespace redoubt {

/// A driver on a bare overlay canvas, one screen pixel to the reference pixel.
class UiFixture : public testing::Test {
protected:
    UiFixture() { canvas.Add<Canvas>(); }

    /// At `bottomLeft` from that corner of its parent.
    static Node& AddBox(Node& parent, std::string name, Vec2 size, Vec2 bottomLeft = {}) {
        Node& node = parent.AddChild(std::move(name));
        RectOf(node).SetSize(size);
        RectOf(node).Pin(Anchor::BottomLeft, bottomLeft);
        return node;
    }

    /// Each click on it adds its name to `clicks`.
    Button& MakeButton(Node& node) {
        auto& button = node.Add<Button>();
        button.Subscribe(button.onClick, [this, &node] { clicks.push_back(node.name); });
        return button;
    }

    std::vector<std::string> clicks;
    Driver driver;
    Node& canvas = Scenes::Active().AddChild("canvas");
};

inline void PrintTo(const Node& node, std::ostream* out) {
    *out << node.Path();
}

MATCHER_P4(CoversPixels, left, bottom, width, height, "") {
    Canvas::LayOutAll();
    const Rect rect = arg.template Require<RectTransform>().ScreenRect();
    *result_listener << "at " << rect.min.x << "," << rect.min.y << " sized " << rect.Width() << "x" << rect.Height();
    return Distance(rect.min, Vec2(left, bottom)) < 0.1f && Distance(rect.Size(), Vec2(width, height)) < 0.1f;
}

template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

}  // namespace redoubt
