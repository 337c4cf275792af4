/*
 * Parses and prints JSON and converts its simple values. Most `PopulateSimple` overloads bring the
 * value to text and hand it to a text parser through `ParseSimple`, so 12 and "12" take the same
 * path. Parse failures leave as `DataError`, the type that `Populate` catches to add the member's
 * name.
 */
#include "framework/json/json.h"

#include <fmt/format.h>

#include <cmath>

namespace redoubt {
namespace {

/// Copying and printing a document recurse, so its depth is what bounds the stack.
constexpr int maxDepth = 64;

/// Runs one of the text parsers on a simple value's text.
auto ParseSimple(const Json& json, auto parse) {
    detail::Expect(json.is_primitive() && !json.is_null(), "a simple value", json);
    try {
        // A string gives its bare content, since `dump` would keep the quotes and escapes.
        return parse(json.is_string() ? json.get<std::string>() : json.dump());
    } catch (const std::logic_error& error) {
        throw DataError(error.what());
    }
}

/// Some writers give a whole number as 12.0.
Json AsWholeNumber(const Json& json) {
    if (!json.is_number_float()) return json;
    const auto number = json.get<double>();
    // 12.0 becomes the text 12 for the integer parsers; 12.5 is passed on unchanged.
    return number == std::trunc(number) ? Json(fmt::format("{:.0f}", number)) : json;
}

}  // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing here ends the parse before deeper levels are built; returning true keeps the
        // value.
        if (depth > maxDepth) throw DataError("the JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

std::string JsonText(const Json& json, bool indented) {
    // An indent of -1 prints on one line. `replace` substitutes invalid UTF-8, where the default
    // handler would throw.
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string StaticUtils::FormatJson(std::string_view json) {
    return JsonText(ParseJson(json), true);
}

namespace detail {

void Expect(bool isExpected, std::string_view expected, const Json& found) {
    if (!isExpected) throw DataError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

std::string DateTimeToJsonText(DateTime time) {
    // The first format has no place for a fraction, so it serves whole seconds only.
    return time.ToString(time.Ticks() % TimeSpan::ticksPerSecond == 0 ? "yyyy-MM-dd'T'HH:mm:ssK" : "o");
}

void PopulateSimple(const Json& json, bool& value) {
    // A whole number other than 0 reads as true, so 2 does too; the rest goes through the text
    // parser.
    value = json.is_number_integer() ? json != 0 : ParseSimple(json, StaticUtils::StringToBool);
}

void PopulateSimple(const Json& json, std::int32_t& value) {
    value = ParseSimple(AsWholeNumber(json), StaticUtils::StringToInt);
}

void PopulateSimple(const Json& json, std::int64_t& value) {
    value = ParseSimple(AsWholeNumber(json), StaticUtils::StringToLong);
}

void PopulateSimple(const Json& json, float& value) {
    value = ParseSimple(json, StaticUtils::StringToFloat);
}

void PopulateSimple(const Json& json, double& value) {
    value = ParseSimple(json, StaticUtils::StringToDouble);
}

void PopulateSimple(const Json& json, std::string& value) {
    // Null is handled first because `ParseSimple` rejects it.
    value = json.is_null() ? "" : ParseSimple(json, [](std::string text) { return text; });
}

void PopulateSimple(const Json& json, DateTime& value) {
    value = ParseSimple(json, [](std::string_view text) {
        // The parser would turn a UTC time into a local one, whose reading differs.
        if (!text.ends_with('Z')) return DateTime::Parse(text);
        return DateTime::Parse(text.substr(0, text.size() - 1)).WithKind(DateTimeKind::Utc);
    });
}

std::int32_t JsonToEnumNumber(const Json& json, EnumTable members) {
    // Binds the member table as first argument, which leaves a parser that takes just the text.
    return ParseSimple(json, std::bind_front(StaticUtils::StringToEnumNumber, members));
}

}  // namespace detail
}  // namespace redoubt
