#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// An enumeration gets its names from a line beside it, in its own namespace:
//     enum class Fruit { none = -1, apple, pear };
//     BOOST_DESCRIBE_ENUM(Fruit, none, apple, pear)
// Inside a class, use BOOST_DESCRIBE_NESTED_ENUM.

namespace redoubt {

template <class E>
concept Enum = std::is_enum_v<E>;

struct EnumMember {
    std::string_view name;
    std::int32_t number;
};

/// The members of one enumeration, for code that handles any enumeration without being a template.
using EnumTable = std::span<const EnumMember>;

/// The member's name, or the number in decimal when no member has it.
std::string EnumName(EnumTable members, std::int32_t number);
std::optional<std::int32_t> FindEnumNumber(EnumTable members, std::string_view name);

namespace detail {

template <template <class...> class List, class... Described>
constexpr auto MakeEnumTable(List<Described...>) {
    return std::array{EnumMember{Described::name, static_cast<std::int32_t>(Described::value)}...};
}

template <template <class...> class List, class... Described>
constexpr auto MakeEnumValues(List<Described...>) {
    return std::array{Described::value...};
}

}  // namespace detail

template <Enum E>
inline constexpr auto enumMembers = detail::MakeEnumTable(boost::describe::describe_enumerators<E>{});

/// Every member in the order described: `for (Fruit fruit : enumValues<Fruit>)`.
template <Enum E>
inline constexpr auto enumValues = detail::MakeEnumValues(boost::describe::describe_enumerators<E>{});

template <Enum E>
constexpr std::int32_t EnumNumber(E value) {
    return static_cast<std::int32_t>(value);
}

/// The member's name, or the number in decimal when no member has it.
template <Enum E>
std::string EnumName(E value) {
    return EnumName(enumMembers<E>, EnumNumber(value));
}

/// The member of exactly this name. `StaticUtils::StringToEnum` also takes numbers, and throws.
template <Enum E>
std::optional<E> FindEnum(std::string_view name) {
    const std::optional<std::int32_t> number = FindEnumNumber(enumMembers<E>, name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

}  // namespace redoubt
