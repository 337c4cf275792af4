#pragma once

#include "engine/core/enum_names.h"

#include <fmt/core.h>
#include <stdexcept>
#include <string_view>

namespace redoubt {

/// The result of a look-up that must not fail. Without one it throws `std::out_of_range`: "there's no <what> for
/// <key>".
template <class T, class Key>
T& Required(T* found, std::string_view what, const Key& key) {
    if (found) return *found;
    if constexpr (Enum<Key>) {
        return Required(found, what, EnumName(key));
    } else {
        throw std::out_of_range(fmt::format("there's no {} for {}", what, key));
    }
}

}  // namespace redoubt
