/*
 * Searches the table of an enumeration from the front, by number or by exact name, so if two
 * members share a number, the one described first gives the name.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace redoubt {

std::string EnumName(EnumTable members, std::int32_t number) {
    const auto member = std::ranges::find(members, number, &EnumMember::number);
    return member != members.end() ? std::string(member->name) : std::to_string(number);
}

std::optional<std::int32_t> FindEnumNumber(EnumTable members, std::string_view name) {
    const auto member = std::ranges::find(members, name, &EnumMember::name);
    return member != members.end() ? std::optional(member->number) : std::nullopt;
}

}  // namespace redoubt
