#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

// Members by name, for a type that lists them with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS.

namespace redoubt {

inline constexpr unsigned flagGetInstanceThing = boost::describe::mod_any_access | boost::describe::mod_inherited;
inline constexpr unsigned flagGetStaticThing = flagGetInstanceThing | boost::describe::mod_static;

/// Calls `visit(name, field)` for each field, in the order described and those of the bases first.
template <class T>
void ForEachField(T& object, auto visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<T>, flagGetInstanceThing>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, object.*field.pointer); });
}

namespace detail {

/// Hands the pointer of the member called `name` to `use`, which says whether it fits.
template <class T, unsigned flags>
void UseMember(std::string_view name, auto use) {
    bool used = false;
    boost::mp11::mp_for_each<boost::describe::describe_members<std::remove_const_t<T>, flags>>(
        [&](auto member) { used = used || (name == member.name && use(member.pointer)); });
    if (!used) Fail("{} has no fitting member {}", TypeName<T>(), name);
}

}  // namespace detail

/// Each of these throws unless there is a member of that name whose type fits.
namespace StaticUtils {

/// The result is empty for a function that returns nothing.
template <class T, unsigned bindingFlags, class... Args>
std::any CallFunction(std::string_view funcName, Args&&... args) {
    std::any result;
    detail::UseMember<T, bindingFlags | boost::describe::mod_function>(
        funcName, [&]<class Function>(Function function) {
            if constexpr (std::is_invocable_v<Function, Args&...>) {
                if constexpr (std::is_void_v<std::invoke_result_t<Function, Args&...>>) {
                    std::invoke(function, args...);
                } else {
                    result = std::invoke(function, args...);
                }
            }
            return std::is_invocable_v<Function, Args&...>;
        });
    return result;
}

template <class T>
std::any CallStaticFunction(std::string_view funcName, auto... parameters) {
    return CallFunction<T, flagGetStaticThing>(funcName, parameters...);
}

template <class T>
std::any CallInstanceFunction(T& target, std::string_view funcName, auto... parameters) {
    return CallFunction<T, flagGetInstanceThing>(funcName, target, parameters...);
}

template <class Value, class T>
Value GetField(const T& target, std::string_view name) {
    Value value{};
    detail::UseMember<T, flagGetInstanceThing>(name, [&](auto field) {
        constexpr bool fits = std::is_convertible_v<decltype(target.*field), Value>;
        if constexpr (fits) value = target.*field;
        return fits;
    });
    return value;
}

template <class T, class Value>
void SetField(T& target, std::string_view name, const Value& val) {
    detail::UseMember<T, flagGetInstanceThing>(name, [&](auto field) {
        constexpr bool fits = std::is_convertible_v<const Value&, std::remove_reference_t<decltype(target.*field)>>;
        if constexpr (fits) target.*field = val;
        return fits;
    });
}

/// The property "Level" is the pair of functions `Level()` and `SetLevel(value)`.
template <class Value>
Value GetProperty(auto& target, std::string_view name) {
    return std::any_cast<Value>(CallInstanceFunction(target, name));
}

void SetProperty(auto& target, std::string_view name, auto val) {
    CallInstanceFunction(target, "Set" + std::string(name), val);
}

template <class T>
const std::type_info& GetFieldType(std::string_view fieldName) {
    const std::type_info* type = nullptr;
    detail::UseMember<T, boost::describe::mod_public | boost::describe::mod_inherited>(
        fieldName, [&]<class Field, class Owner>(Field Owner::*) {
            type = &typeid(Field);
            return true;
        });
    return *type;
}

template <class T>
std::vector<std::string> ListFieldName() {
    std::vector<std::string> names;
    boost::mp11::mp_for_each<boost::describe::describe_members<T, flagGetInstanceThing>>(
        [&](auto field) { names.emplace_back(field.name); });
    return names;
}

}  // namespace StaticUtils
}  // namespace redoubt
