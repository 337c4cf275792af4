#pragma once

#include "engine/core/enum_names.h"

namespace redoubt {

/// The member of `To` that is spelt like `value`, or `To::none`. Several enumerations name the same things under
/// different numbers.
template <class To, class From>
To SameName(From value) {
    return FindEnum<To>(EnumName(value)).value_or(To::none);
}

}  // namespace redoubt
