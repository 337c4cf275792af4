#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/controls/control.h"

namespace redoubt {

class Text;

/// How a dropdown's open list looks. Its rows take the caption's text format.
struct DropdownLook {
    Sprite panel = Sprite::White();
    Color panelColor = Color::Hex(0x19213a);
    Color chosenColor = Color::Hex(0x3d7fd9);
    float padding = 12;
    float rowHeight = 88;
    float maxHeight = 600;
};

/// One choice of several. A tap opens their list, over everything else; its rows are nodes named "option".
class Dropdown : public Control {
public:
    const std::vector<std::string>& Options() const { return options; }
    /// The value stays, as far as the new list reaches.
    void SetOptions(std::vector<std::string> value);
    int Value() const { return chosen; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// The label that shows the chosen option.
    void SetCaption(Text& label);

    void Show();
    void Hide();
    bool IsOpen() const { return static_cast<bool>(list); }

    DropdownLook look;
    Signal<int> onValueChanged;

protected:
    void OnDisable() override;

private:
    void Activate(const PointerEvent&) override { Show(); }
    void BuildList(Node& root);
    void BuildOption(Node& row, int index);
    void PlacePanel(RectTransform& panel) const;

    std::vector<std::string> options;
    int chosen = 0;
    Ref<Text> caption;
    Ref<Node> list;
};

}  // namespace redoubt
