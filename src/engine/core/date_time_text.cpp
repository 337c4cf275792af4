/*
 * Writes dates and durations by letter patterns, and reads dates back from text. For writing,
 * Expand walks the pattern and asks DateTimeField or TimeSpanField for the text of each run of one
 * letter. For reading, DateParser takes one part after another from the front of its remaining
 * text, so its steps must run in the order in which the parts are written. Parse reports both
 * malformed text and impossible dates as std::invalid_argument.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "engine/core/date_time.h"
#include "engine/core/text_tools.h"

namespace redoubt {
namespace {

constexpr std::size_t fractionDigits = 7;

constexpr std::array<std::string_view, 12> monthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
// Indexed by the value of Weekday, so Sunday has to stay first.
constexpr std::array<std::string_view, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// Compared with the whole pattern before any letter is expanded: "d" alone is the short date,
// while the d in "d MMM" is the day of the month.
constexpr std::pair<std::string_view, std::string_view> standardForms[] = {
    {"", "MM/dd/yyyy HH:mm:ss"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"d", "MM/dd/yyyy"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"s", "yyyy-MM-dd'T'HH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ss'Z'"},
    {"o", "yyyy-MM-dd'T'HH:mm:ss.fffffffK"},
};

using FieldText = std::optional<std::string>;

// The width is a minimum, so a longer number is not cut: 2027 in three digits is still "2027".
std::string Padded(int number, std::size_t digits) {
    return fmt::format("{:0{}}", number, digits);
}

// Padding to all seven digits before the cut keeps the leading zeros: 500,000 ticks become
// "0500000", and two digits of that are "05". The rest is dropped, not rounded.
std::string Fraction(std::int64_t ticks, std::size_t digits) {
    return Padded(static_cast<int>(std::abs(ticks % TimeSpan::ticksPerSecond)), fractionDigits).substr(0, digits);
}

/// Three letters of a pattern abbreviate a name, and more spell it out.
std::string Name(std::string_view name, std::size_t letters) {
    return std::string(letters == 3 ? name.substr(0, 3) : name);
}

std::string Zone(DateTime time) {
    if (time.Kind() != DateTimeKind::Local) return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    const TimeSpan offset = time - time.ToUniversalTime();
    // The fields of a TimeSpan are written without a sign, so it is put in front here: five and a
    // half hours behind UTC gives "-05:30".
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString("hh:mm");
}

FieldText DateTimeField(DateTime time, char letter, std::size_t count) {
    switch (letter) {
        case 'y': return Padded(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'M': return count <= 2 ? Padded(time.Month(), count) : Name(monthNames.at(time.Month() - 1), count);
        case 'd':
            return count <= 2 ? Padded(time.Day(), count)
                              : Name(dayNames.at(static_cast<int>(time.DayOfWeek())), count);
        case 'H': return Padded(time.Hour(), count);
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return Padded((time.Hour() + 11) % 12 + 1, count);
        case 'm': return Padded(time.Minute(), count);
        case 's': return Padded(time.Second(), count);
        case 'f': return Fraction(time.Ticks(), count);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
        case 'K': return Zone(time);
        default: return std::nullopt;
    }
}

// The components of a negative span are negative too, so each is made positive; otherwise "hh:mm"
// would repeat the minus sign in every field.
FieldText TimeSpanField(TimeSpan span, char letter, std::size_t count) {
    switch (letter) {
        case 'd': return Padded(std::abs(span.Days()), count);
        case 'h': return Padded(std::abs(span.Hours()), count);
        case 'm': return Padded(std::abs(span.Minutes()), count);
        case 's': return Padded(std::abs(span.Seconds()), count);
        case 'f': return Fraction(span.Ticks(), count);
        default: return std::nullopt;
    }
}

/// Replaces each run of one letter by that field of `value`.
template <class T>
std::string Expand(std::string_view pattern, T value, FieldText (*field)(T, char, std::size_t)) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t used = 0;
        // The next character is copied as it is. A backslash at the very end adds nothing, and the
        // clamp below keeps its two used characters within the pattern.
        if (letter == '\\') {
            text += pattern.substr(1, 1);
            used = 2;
        } else if (letter == '\'') {
            // Without a closing quote, find gives npos and the quoted text runs to the end of the
            // pattern.
            const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
            text += quoted;
            used = quoted.size() + 2;
        } else {
            used = std::min(pattern.find_first_not_of(letter), pattern.size());
            // What is not a field stands for itself. At 09:05, "HH:mm" gives "09", then ":"
            // unchanged, then "05".
            text += field(value, letter, used).value_or(std::string(used, letter));
        }
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

/// Takes the parts of a date from the front of its text.
class DateParser {
public:
    explicit DateParser(std::string_view text) : whole(text), rest(Trim(text)) {}

    DateTime Parse() {
        DateTime time = Date();
        if (Take("T") || Take(" ")) time = time + TimeOfDay();
        // Taking off the offset leaves a UTC reading of unspecified kind, which ToLocalTime takes
        // to be UTC: 12:30 at +09:00 is 03:30 UTC. Without an offset the reading stays as written,
        // with its kind unspecified.
        if (const std::optional<TimeSpan> offset = ZoneOffset()) time = (time - *offset).ToLocalTime();
        if (!rest.empty()) Fail();
        return time;
    }

private:
    DateTime Date() {
        // Has to be asked before Number takes the digits away. Four digits in front mean year,
        // month, day; fewer mean month, day, year.
        const bool yearFirst = DigitsAhead() == 4;
        std::array<int, 3> parts{Number(4)};
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (!Take("-") && !Take("/") && !Take(".")) Fail();
            parts[i] = Number(4);
        }
        return yearFirst ? DateTime(parts[0], parts[1], parts[2]) : DateTime(parts[2], parts[0], parts[1]);
    }

    TimeSpan TimeOfDay() {
        rest = Trim(rest);
        int hour = Number(2);
        if (!Take(":")) Fail();
        const int minute = Number(2);
        const int second = Take(":") ? Number(2) : 0;
        const TimeSpan fraction = Take(".") ? FractionOfSecond() : TimeSpan();
        rest = Trim(rest);
        // Take comes first in both conditions so that the marker is removed even if the hour stays
        // as it is. With the tests swapped, "12:30 PM" would leave "PM" behind and Parse would
        // fail.
        if (Take("PM") && hour < 12) hour += 12;
        if (Take("AM") && hour == 12) hour = 0;
        // The constructor checks the hour, minute and second, so 25:00 is refused.
        return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + fraction;
    }

    TimeSpan FractionOfSecond() {
        std::string digits(rest.substr(0, DigitsAhead()));
        if (digits.empty()) Fail();
        rest.remove_prefix(digits.size());
        // Seven digits are exactly a count of ticks: "25" becomes 2,500,000, a quarter of a
        // second. Further digits are cut, which also keeps stoi within range.
        digits.resize(fractionDigits, '0');
        return TimeSpan(std::stoi(digits));
    }

    // A zero offset and no offset differ: "Z" still makes Parse convert to local time, while
    // nullopt leaves the reading alone.
    std::optional<TimeSpan> ZoneOffset() {
        rest = Trim(rest);
        if (Take("Z") || Take("GMT")) return TimeSpan();
        const int sign = Take("+") ? 1 : Take("-") ? -1 : 0;
        if (sign == 0) return std::nullopt;
        const int hours = Number(2);
        // The colon is optional, so "+0900" reads like "+09:00", and "+9" has no minutes.
        const int minutes = Take(":") || !rest.empty() ? Number(2) : 0;
        return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    }

    std::size_t DigitsAhead() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

    // The limit on digits keeps stoi from overflowing; digits beyond it stay in the remaining text
    // for the next step.
    int Number(std::size_t maxDigits) {
        const std::string digits(rest.substr(0, std::min(DigitsAhead(), maxDigits)));
        if (digits.empty()) Fail();
        rest.remove_prefix(digits.size());
        return std::stoi(digits);
    }

    bool Take(std::string_view word) {
        if (!EqualsIgnoreCase(rest.substr(0, word.size()), word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    [[noreturn]] void Fail() const { throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", whole)); }

    std::string_view whole;
    std::string_view rest;
};

}  // namespace

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (!pattern.empty()) return Expand(pattern, *this, TimeSpanField);
    // The inner call has a pattern and so ends in Expand. Minus 90 minutes gives "-01:30:00", and
    // 36 hours give "1.12:00:00".
    return (ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    for (const auto& [name, form] : standardForms) {
        if (pattern == name) return Expand(form, *this, DateTimeField);
    }
    return Expand(pattern, *this, DateTimeField);
}

DateTime DateTime::Parse(std::string_view text) {
    try {
        return DateParser(text).Parse();
    } catch (const std::out_of_range&) {
        throw std::invalid_argument(fmt::format("there is no such date and time as \"{}\"", text));
    }
}

}  // namespace redoubt
