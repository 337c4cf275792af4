#pragma once

// This header is slow to compile: include it in source files only. A header that describes a type's fields needs just
// <boost/describe/class.hpp>:
//     struct Reward { std::string item; Observable<int> count; };
//     BOOST_DESCRIBE_STRUCT(Reward, (), (item, count))

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/observable.h"
#include "engine/core/observable_list.h"
#include "framework/common/encrypt_int.h"
#include "framework/stream/binary_io.h"
#include "framework/stream/stored_kinds.h"
#include "framework/utils/members.h"
#include "framework/utils/parsing.h"

namespace redoubt {

using Json = nlohmann::ordered_json;

enum class JsonEnums { AsNumbers, AsNames };

/// Throws `DataError` for text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);
/// Compact, or indented with one member to a line.
std::string JsonText(const Json& json, bool indented = false);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isInstanceOf<Template<Args...>, Template> = true;

template <class T>
concept Masked = std::same_as<T, EncryptInt> || std::same_as<T, EncryptLong>;
template <class T>
concept Nullable = stored::Pointer<T> || isInstanceOf<T, std::optional>;
template <class T>
concept Map = requires { typename T::mapped_type; };

/// Throws `DataError` that says what was expected, unless `isExpected`.
void Expect(bool isExpected, std::string_view expected, const Json& found);

std::string DateTimeToJsonText(DateTime time);

// A simple value may also come as its text ("12" for 12), and a text as a number. These throw `DataError`.
void PopulateSimple(const Json& json, bool& value);
void PopulateSimple(const Json& json, std::int32_t& value);
void PopulateSimple(const Json& json, std::int64_t& value);
void PopulateSimple(const Json& json, float& value);
void PopulateSimple(const Json& json, double& value);
void PopulateSimple(const Json& json, std::string& value);
void PopulateSimple(const Json& json, DateTime& value);
std::int32_t JsonToEnumNumber(const Json& json, EnumTable members);

}  // namespace detail

/// The JSON form of a described type, or of anything that `IFileStream` stores, an optional, an array or any map.
/// Observables and masked integers appear as their plain values, and date-times as ISO 8601 text.
template <class T>
Json ToJson(const T& value, JsonEnums enums = JsonEnums::AsNumbers) {
    if constexpr (Enum<T>) {
        const std::string name = EnumName(value);
        return enums == JsonEnums::AsNames && FindEnum<T>(name) ? Json(name) : Json(EnumNumber(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime>) {
        return detail::DateTimeToJsonText(value);
    } else if constexpr (detail::Masked<T>) {
        return T::Decrypt(value.encryptValue);
    } else if constexpr (detail::isInstanceOf<T, Observable>) {
        return ToJson(value.Get(), enums);
    } else if constexpr (detail::Nullable<T>) {
        return value ? ToJson(*value, enums) : Json();
    } else if constexpr (detail::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object[FormatArg(key).ToString()] = ToJson(item, enums);
        return object;
    } else if constexpr (requires { value.begin(); }) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToJson<std::iter_value_t<decltype(value.begin())>>(item, enums));
        return array;
    } else {
        Json object = Json::object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field, enums); });
        return object;
    }
}

/// Reads `json` into an existing value. Lists are replaced; maps and objects keep what the JSON does not name; members
/// that the type lacks are ignored. Null empties an optional or a text, and leaves a list, map or object as it is, so
/// that no pointer ever becomes null. A value that does not convert throws `DataError` and names its member.
template <class T>
void Populate(const Json& json, T& target) {
    if constexpr (std::same_as<T, Json>) {
        target = json;
    } else if constexpr (Enum<T>) {
        target = static_cast<T>(detail::JsonToEnumNumber(json, enumMembers<T>));
    } else if constexpr (detail::Masked<T>) {
        decltype(target.encryptValue) plain = 0;
        Populate(json, plain);
        target = plain;
    } else if constexpr (requires { detail::PopulateSimple(json, target); }) {
        detail::PopulateSimple(json, target);
    } else if constexpr (detail::isInstanceOf<T, Observable>) {
        auto value = target.Get();
        Populate(json, value);
        target.Set(std::move(value));
    } else if constexpr (detail::isInstanceOf<T, std::optional>) {
        if (json.is_null()) return target.reset();
        Populate(json, target ? *target : target.emplace());
    } else if constexpr (stored::Pointer<T>) {
        if (!target) stored::Renew(target);
        Populate(json, *target);
    } else if (json.is_null()) {
        return;
    } else if constexpr (detail::isInstanceOf<T, ObservableList>) {
        std::vector<std::iter_value_t<decltype(target.begin())>> items;
        Populate(json, items);
        target.Assign(std::move(items));
    } else if constexpr (detail::Map<T>) {
        detail::Expect(json.is_object(), "an object", json);
        for (const auto& [name, item] : json.items()) {
            typename T::key_type key{};
            Populate(Json(name), key);
            stored::Renew(target[key]);
            Populate(item, target[key]);
        }
    } else if constexpr (stored::List<T>) {
        detail::Expect(json.is_array(), "an array", json);
        T fresh;
        for (const Json& item : json) {
            if constexpr (std::same_as<typename T::value_type, bool>) {
                bool flag = false;
                Populate(item, flag);
                fresh.push_back(flag);
            } else {
                Populate(item, fresh.emplace_back());
            }
        }
        target = std::move(fresh);
    } else if constexpr (requires { target.fill({}); }) {
        detail::Expect(json.is_array() && json.size() == target.size(), "an array of its fixed length", json);
        for (std::size_t i = 0; i < target.size(); ++i) Populate(json[i], target[i]);
    } else {
        detail::Expect(json.is_object(), "an object", json);
        ForEachField(target, [&](const char* name, auto& field) {
            try {
                if (const auto member = json.find(name); member != json.end()) Populate(*member, field);
            } catch (const DataError& error) {
                throw DataError(std::string(name) + ": " + error.what());
            }
        });
    }
}

namespace StaticUtils {

/// Compact, with enumerations as numbers.
template <class T>
std::string JsonSerialize(const T& obj) {
    return JsonText(ToJson(obj));
}

/// Indented, with enumerations as names.
template <class T>
std::string JsonSerializeToFriendlyText(const T& obj) {
    return JsonText(ToJson(obj, JsonEnums::AsNames), true);
}

/// See `Populate`.
template <class T>
void JsonPopulateAndClear(std::string_view json, T& target) {
    Populate(ParseJson(json), target);
}

template <class T>
T CastJsonValue(const Json& jsonValue) {
    T value{};
    Populate(jsonValue, value);
    return value;
}

/// The same JSON, indented.
std::string FormatJson(std::string_view json);

}  // namespace StaticUtils
}  // namespace redoubt
