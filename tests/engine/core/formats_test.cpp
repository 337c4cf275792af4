/*
 * Fixes the exact text and numbers produced by the formatting, rounding, UTF-16 and splitting
 * helpers, and the order and address guarantees of OrderedMap.
 */
#include <gtest/gtest.h>

#include "engine/core/composite_format.h"
#include "engine/core/numbers.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text_tools.h"
#include "engine/core/utf16.h"

namespace redoubt {
namespace {

// Being one byte wide, a value without a name could easily be printed as a character; 9 must come
// out as the digit.
enum class Fruit : std::int8_t { none = -1, apple, pear };
BOOST_DESCRIBE_ENUM(Fruit, none, apple, pear)

TEST(CompositeFormat, FillsPlaceholders) {
    struct Case {
        const char* pattern;
        FormatArg arg;
        const char* expected;
    };
    const DateTime time(2027, 1, 4, 13, 5, 9);
    // Padding counts characters, so the two-byte "é" gets three spaces at width 4. 2.675 gives
    // 2.68 although the nearest double lies slightly below it, so its decimal digits are what is
    // rounded. A value that rounds to zero loses its minus sign. 90,061 seconds are one day, one
    // hour, one minute and one second.
    for (const auto& [pattern, arg, expected] : std::vector<Case>{
             {"{{{0}}} {0}", 7, "{7} 7"},
             {"[{0,4}|{0,-4}]", "é", "[   é|é   ]"},
             {"{0:N0}", -1234567, "-1,234,567"},
             {"{0:N0}", 999.5, "1,000"},
             {"{0:N0}", INT64_MIN, "-9,223,372,036,854,775,808"},
             {"{0:0.##}", 2.675, "2.68"},
             {"{0:0.##}", 1.1F, "1.1"},
             {"{0:0.##}", 3, "3"},
             {"[{0,6:0.##}|{0,-7:N0}]", 1234.5, "[1234.5|1,235  ]"},
             {"{0:0.##}", -1e-9, "0"},
             {"{0:F1}", 1e20, "100000000000000000000.0"},
             {"{0:00}:{0:D3}", 5, "05:005"},
             {"{0:#,0.0%}", 12.345, "1,234.5%"},
             {"{0}", 0.1F, "0.1"},
             {"{0}", Fruit::pear, "pear"},
             {"{0}", static_cast<Fruit>(9), "9"},
             {"{0}", time, "01/04/2027 13:05:09"},
             {"{0:ddd d MMM yy, h:mm tt}", time, "Mon 4 Jan 27, 1:05 PM"},
             {"{0} {0:mm\\:ss}", TimeSpan::FromSeconds(90'061), "1.01:01:01 01:01"},
         }) {
        EXPECT_EQ(CompositeFormat(pattern, arg), expected) << pattern;
    }
}

TEST(CompositeFormat, RefusesStrayBracesAndMissingParameters) {
    // One argument is passed, so {1} is out of range; the last pattern is well formed but its
    // width is absurd.
    for (const char* pattern : {"{1}", "{0", "a}b", "{}", "{x}", "{-1}", "{0,}", "{0,99999999}"}) {
        EXPECT_THROW(CompositeFormat(pattern, 1), std::invalid_argument) << pattern;
    }
}

TEST(Numbers, TiesGoToTheEvenNeighbourAndOverflowIsDefined) {
    // 1.5 and 2.5 both give 2, while 2.51 is no tie and gives 3. Values beyond int stop at its
    // limit.
    for (auto [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e30, INT32_MAX}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
    EXPECT_EQ(RoundHalfEven(0.0625, 3), 0.062);
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
}

TEST(Utf16, CountsUnitsAndNeverSplitsACharacter) {
    // One unit each for the first two characters and a surrogate pair for the third make 4. A
    // limit of 3 would cut the pair, so it is dropped whole.
    const std::string text = "a한𝄞";
    EXPECT_EQ(Utf16Length(text), 4U);
    EXPECT_EQ(TruncateUtf16(text, 3), "a한");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    // The stray byte and the unfinished sequence become one replacement character each.
    EXPECT_EQ(ToUtf16("a\xFF-\xC3"), u"a\uFFFD-\uFFFD");
}

TEST(TextTools, SplitsKeepEmptyPieces) {
    EXPECT_EQ(SplitText(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
    // All three line endings count, and unlike SplitText a final one adds no empty piece.
    EXPECT_EQ(SplitLines("a\r\n\nb\rc\n"), (std::vector<std::string>{"a", "", "b", "c"}));
}

TEST(OrderedMap, KeepsInsertionOrderAndAddresses) {
    OrderedMap<int, int> map{{9, 0}, {1, 0}};
    const int* first = &map[9];
    // The many insertions would move entries held in a plain growing array. Key 9 is met on the
    // way and overwritten in place, so it stays first; key 2 is never reached.
    for (int key = 100; key > 2; --key) map.insert_or_assign(key, key);
    EXPECT_EQ(first, &map.begin()->second);
    EXPECT_EQ(*first, 9);
    EXPECT_EQ(std::next(map.begin(), 2)->first, 100);
    EXPECT_THROW(map.at(2), std::out_of_range);
}

}  // namespace
}  // namespace redoubt
