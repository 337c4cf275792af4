#pragma once

#include "engine/ui/controls/control.h"

namespace redoubt {

/// A switch that each tap turns over.
class Toggle : public Control {
public:
    bool IsOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    /// Nodes to show only while it is on, and only while it is off.
    void SetMarks(Ref<Node> whileOn, Ref<Node> whileOff = {});

    Signal<bool> onValueChanged;

private:
    void Activate(const PointerEvent&) override { SetIsOn(!on); }

    Ref<Node> onMark, offMark;
    bool on = false;
};

}  // namespace redoubt
