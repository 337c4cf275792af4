/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * input and changes of range or rounding go through SetValue, so they limit, show and signal
 * alike.
 */
#include "engine/ui/controls/slider.h"

namespace redoubt {

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compared after limiting, so asking for 1.5 at a maximum of 1 signals nothing.
    if (const float now = value; now != before) onValueChanged.Emit(now);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // In this order a value that is not a number becomes the least.
    value = std::max(minValue, std::min(wholeNumbers ? std::nearbyint(wanted) : wanted, maxValue));
    Show();
}

float Slider::NormalizedValue() const {
    // An empty range counts as 0 rather than dividing by zero.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::SetFill(RectTransform& rect) {
    fill = rect;
    rect.Fill();
    Show();
}

void Slider::SetHandle(RectTransform& rect) {
    handle = rect;
    rect.Pin(Anchor::Center);
    Show();
}

bool Slider::OnPointerDown(const PointerEvent& event) {
    // MoveTo ignores a control that is not pressed, so the base class handles the press first.
    Control::OnPointerDown(event);
    MoveTo(event.position);
    return true;
}

void Slider::MoveTo(Vec2 screenPoint) {
    const RectTransform& track = handle ? *handle->ParentRect() : GetRect();
    if (!IsPressed() || track.Width() <= 0) return;
    // On a track from -100 to 100, a pointer at 50 gives 0.75. Beyond the track the share leaves 0
    // to 1, and SetValue limits the result.
    const float share = (track.ScreenToLocal(screenPoint).x - track.LocalRect().min.x) / track.Width();
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors(Anchor::BottomLeft, {share, 1});
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

}  // namespace redoubt
