#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class InputField;
class Toggle;
class View;

template <class Number>
struct CheatValue {
    std::string itemName;
    Number limit = std::numeric_limits<std::int32_t>::max();
    /// Also the value of a text that is no number.
    Number minVal = std::integral<Number> ? 1 : 0;
    Number defaultVal = 0;
    Color colorItem = Color::White();
    /// A switch in place of the field. Its value is 0 or 1.
    bool isToggle = false;
};

/// One line of a cheat panel: a caption, a number that is kept within its range as it is typed, and the button that
/// applies it. A row whose range is empty is disabled.
template <class Number>
class CheatValueRow : public Component {
public:
    using Action = std::function<void(Number)>;

    CheatValueRow(CheatValue<Number> value, Action onCompletedSet)
        : value(std::move(value)), OnCompletedSet(std::move(onCompletedSet)) {}
    View Build();

    /// As the field reads, or the minimum where it reads no number. The field keeps what it can read within the
    /// range, but a whole-number row reads "9.9" as 99, which the field lets stand.
    Number GetValue() const;
    bool GetValueBoolean() const;
    void PressSet() const;
    void SetInputField(Number valInput, bool isPressSet);

private:
    void Start() override;
    Number Clamped(Number number) const { return std::max(value.minVal, std::min(number, value.limit)); }
    void SetFormattedValForInputField(const std::string& text);

    const CheatValue<Number> value;
    const Action OnCompletedSet;
    Ref<Button> btnSet, btnSetMax;
    Ref<Toggle> toggle;
    Ref<InputField> inputField;
};

using CheatToolSetValuePresenter = CheatValueRow<std::int64_t>;
using CheatToolSetValueDoublePresenter = CheatValueRow<double>;

}  // namespace redoubt
