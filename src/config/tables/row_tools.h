#pragma once

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/text_tools.h"
#include "framework/utils/parsing.h"

namespace redoubt {

/// The first element of a row's list whose `column` holds `key`, or null.
template <class List, class Column, class Key>
const std::ranges::range_value_t<List>* FindBy(const List& list, Column column, const Key& key) {
    const auto found = std::ranges::find(list, key, column);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

/// Copies of the slots that pass the test.
template <class Slots, class Test>
auto SlotsWhere(const Slots& slots, Test test) {
    std::vector<std::ranges::range_value_t<Slots>> kept;
    std::ranges::copy_if(slots, std::back_inserter(kept), test);
    return kept;
}

/// Copies of the slots whose `column` is not `empty`.
template <class Slots, class Column, class Value>
auto SlotsInUse(const Slots& slots, Column column, const Value& empty) {
    return SlotsWhere(slots, [&](const auto& slot) { return slot.*column != empty; });
}

/// What a look-up found. Throws `std::out_of_range`, with a message that says what is missing, when it found nothing.
template <class Row, class... Args>
const Row& Required(const Row* row, fmt::format_string<Args...> missing, Args&&... args) {
    if (!row) throw std::out_of_range(fmt::format(missing, std::forward<Args>(args)...));
    return *row;
}

/// One value for each piece of a comma list of names or numbers; `none` for a piece that is neither.
template <Enum E>
std::vector<E> ParseEnumList(std::string_view text) {
    std::vector<E> values;
    for (const std::string& piece : SplitText(text, ',')) {
        const std::string_view name = Trim(piece);
        int number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        const bool isNumber = error == std::errc{} && end == name.data() + name.size();
        values.push_back(isNumber ? static_cast<E>(number) : FindEnum<E>(name).value_or(E::none));
    }
    return values;
}

/// 1.155 is 15.5.
inline double FactorAsPercent(double factor) {
    return RoundHalfEven((factor - 1) * 100, 3);
}

}  // namespace redoubt
