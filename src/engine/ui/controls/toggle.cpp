/*
 * Holds a switch's state and shows the mark that goes with it; a tap takes the same path as
 * SetIsOn, which signals only a change.
 */
#include "engine/ui/controls/toggle.h"

namespace redoubt {

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Emit(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::SetMarks(Ref<Node> whileOn, Ref<Node> whileOff) {
    onMark = std::move(whileOn);
    offMark = std::move(whileOff);
    // Brings the new marks into line with the present state.
    SetIsOnWithoutNotify(on);
}

}  // namespace redoubt
