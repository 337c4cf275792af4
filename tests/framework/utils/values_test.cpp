/*
 * Exercises the small value helpers: parsing, dates, versions, random bytes, geometry, searching
 * and access to members by name. The tests need no scene or fixture and mostly compare one call
 * with one expected value, with inputs chosen at the edges where a result changes. The seed test
 * is the one that sets shared state, the common random source, and it seeds that anew before each
 * run.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "framework/utils/calendar.h"
#include "framework/utils/maths.h"
#include "framework/utils/members.h"
#include "framework/utils/parsing.h"
#include "framework/utils/searching.h"
#include "framework/utils/text.h"

namespace redoubt {
namespace {

using namespace StaticUtils;
using testing::ElementsAre;

TEST(Parsing, TakesSignsAndBlanksButNoJunkOrOverflow) {
    EXPECT_EQ(StringToInt(" +42\t"), 42);
    EXPECT_EQ(StringToFloat("-.5e1 "), -5);
    EXPECT_TRUE(StringToBool(" TRUE"));
    // Eighteen significant digits are more than a double keeps, so the decimal cannot pass through
    // one.
    EXPECT_EQ(DecimalToString(StringToDecimal("123456789012.345678")), "123456789012.345678");
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1,5", "0x10", "inf", "-nan"}) {
        EXPECT_THROW(StringToInt(text), std::invalid_argument) << text;
        EXPECT_THROW(StringToDouble(text), std::invalid_argument) << text;
    }
    // One above the largest int. Well-formed text that does not fit is out_of_range, while
    // malformed text is invalid_argument.
    EXPECT_THROW(StringToInt("2147483648"), std::out_of_range);
    // A sign is refused here; the value does not wrap round to a huge number.
    EXPECT_THROW(StringToULong("-1"), std::invalid_argument);
    EXPECT_THROW(StringToDecimal("1e3"), std::invalid_argument);
}

TEST(Parsing, SizesAndDurationsAsText) {
    // Units step by 1024, so 1536 is 1.5 KB. GB is the largest, which makes 2^41 bytes 2048 GB and
    // "tb" an unknown unit.
    for (auto [count, text] :
         {std::pair{1023ULL, "1023 B"}, {1536, "1.5 KB"}, {1 << 20, "1 MB"}, {1ULL << 41, "2048 GB"}}) {
        EXPECT_EQ(BytesToString(count), text);
        EXPECT_EQ(StringToBytes(text), count);
    }
    EXPECT_THAT([] { StringToBytes("2 tb"); },
                testing::ThrowsMessage<std::invalid_argument>("unit tb is invalid for bytes"));
    for (auto [seconds, text] :
         {std::pair{0.4, "0s"}, {90, "1m 30s"}, {3600, "1h 0m 0s"}, {86'405, "1d 0h 0m 5s"}, {-65, "-5s"}}) {
        EXPECT_EQ(TimespanToString(TimeSpan::FromSeconds(seconds)), text);
    }
}

TEST(Calendar, BoundariesLieStrictlyAhead) {
    // 3 March 2024 is a Sunday, and weeks begin on Monday at midnight. A time exactly on that
    // boundary moves on a whole week, just as 10:00 sharp moves to the next day below.
    EXPECT_EQ(NextWeek({2024, 3, 3, 15}), DateTime(2024, 3, 4));
    EXPECT_EQ(NextWeek({2024, 3, 4}), DateTime(2024, 3, 11));
    EXPECT_EQ(NextMonth({2024, 12, 31, 23, 59}), DateTime(2025, 1, 1));
    EXPECT_EQ(NextDay({2024, 2, 28, 10}), DateTime(2024, 2, 29));
    EXPECT_EQ(NextTime({2024, 1, 1, 9, 59}, "10:00"), DateTime(2024, 1, 1, 10));
    EXPECT_EQ(NextTime({2024, 1, 1, 10}, "10:00"), DateTime(2024, 1, 2, 10));
    // The result keeps the kind of the time it was given.
    EXPECT_EQ(NextMonth(UnixEpochToDateTime(0)).Kind(), DateTimeKind::Utc);
}

TEST(Versions, CompareAsNumbersAndRaiseToThreeParts) {
    EXPECT_EQ(CompareVersion("1.10", "1.9"), 1);
    // A missing part ranks below 0, which is also why raising the missing build of "1.2" gives 0
    // and not 1.
    EXPECT_EQ(CompareVersion("1.2", "1.2.0"), -1);
    EXPECT_EQ(IncreaseVersion("1.2", VersionComponent::Build), "1.2.0");
    // Raising a part sets the ones after it to 0 and drops the fourth.
    EXPECT_EQ(IncreaseVersion("1.2.3.4", VersionComponent::Minor), "1.3.0");
    for (const char* text : {"1", "1.-2", "1.2.3.4.5", "1.x"}) EXPECT_ANY_THROW(CompareVersion(text, "1.0")) << text;
}

TEST(Scrambling, RepeatsTheKeyAndRefusesAnEmptyOne) {
    // The key repeats as 1, 4, 1: 1^1 = 0, 2^4 = 6, 3^1 = 2.
    EXPECT_THAT(XorByteArray(Bytes{1, 2, 3}, Bytes{1, 4}), ElementsAre(0, 6, 2));
    EXPECT_ANY_THROW(XorByteArray(Bytes{1}, {}));
    EXPECT_THAT(RandomAnUID(80, false, true, true), testing::MatchesRegex("[a-zA-Z]{80}"));
    EXPECT_ANY_THROW(RandomAnUID(1, false, false, false));
}

TEST(Scrambling, RandomBytesComeFromTheSharedSourceSoASeedReplaysThem) {
    auto draws = [](bool throughBytes) {
        Random::Seed(7);
        std::vector<int> drawn;
        if (throughBytes) {
            for (std::uint8_t byte : RandomAByteArray(8)) drawn.push_back(byte);
        } else {
            for (int i = 0; i < 8; ++i) drawn.push_back(Random::Shared().Range(0, 256));
        }
        // One more draw after the eight shows that both ways used up the same amount of the
        // sequence.
        drawn.push_back(Random::Shared().Range(0, 256));
        return drawn;
    };
    EXPECT_EQ(draws(true), draws(false));
}

TEST(Maths, ShapesCurvesAndDigits) {
    // The point lies on an edge, which counts as inside. The two calls list their corners in
    // opposite turning directions, and both are accepted.
    EXPECT_TRUE(IsPointInsideTriangle({1, 0}, {0, 0}, {0, 2}, {2, 0}));
    EXPECT_FALSE(IsPointInsideTriangle({1, -0.01F}, {0, 0}, {2, 0}, {0, 2}));
    // Centre, half-axes, point: (3 - 1) / 2 = 1 lies exactly on the rim and is inside. Moving up
    // by 0.1 makes the sum 1.01, outside.
    EXPECT_TRUE(IsPointInsideOval({1, 1}, {2, 1}, {3, 1}));
    EXPECT_FALSE(IsPointInsideOval({1, 1}, {2, 1}, {3, 1.1F}));
    // The weights at 0.5 are 1/4, 1/2 and 1/4, so x is 0.5 + 0.5 and y is 1.
    EXPECT_EQ(BezierInterpolate(0.5, std::vector<Vec2>{{0, 0}, {1, 2}, {2, 0}}), (Vec2{1, 1}));
    // Pow wraps round on overflow, whereas Combinations throws.
    EXPECT_EQ(Pow(2, 63), INT64_MIN);
    EXPECT_THROW(Combinations(140, 70), std::overflow_error);
    // Location 0 is the units digit, so 1 is the tens and -1 the tenths.
    EXPECT_EQ(GetDigitAtLocation(123.45, 1), 2);
    EXPECT_EQ(GetDigitAtLocation(123.45, -1), 4);
    EXPECT_EQ(GetNumberOfDigits(1000), 4);
}

TEST(Searching, RemovesFromTheBackAndSplitsWithAShortTail) {
    ObservableList<int> list;
    list.Assign({1, 2, 3, 4});
    std::vector<int> removed;
    const Subscription watch = list.onRemoved.Subscribe([&](int item) { removed.push_back(item); });
    EXPECT_EQ(RemoveAll(list, [](int n) { return n % 2 == 0; }), 2);
    // Removal runs from the back, so 4 is announced before 2 and [1, 3] remains.
    EXPECT_THAT(removed, ElementsAre(4, 2));
    EXPECT_EQ(Find(list, [](int n) { return n > 1; }), 3);
    EXPECT_EQ(IndexOf(list, 2), -1);
    EXPECT_THAT(Split(std::vector{1, 2, 3}, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
}

struct Lamp {
    static int Twice(int n) { return 2 * n; }
    int Level() const { return level; }
    void SetLevel(int next) { level = next; }

    int level = 0;
    std::string name;
};
// Functions must be listed as well to be reached by name. The property "Level" uses Level and
// SetLevel, while "level" in lower case is the field.
BOOST_DESCRIBE_STRUCT(Lamp, (), (level, name, Twice, Level, SetLevel))

TEST(Members, AreReachedByNameWhenTheirTypeFits) {
    Lamp lamp;
    SetProperty(lamp, "Level", 3);
    EXPECT_EQ(GetField<int>(lamp, "level"), 3);
    SetField(lamp, "level", 4);
    EXPECT_EQ(GetProperty<int>(lamp, "Level"), 4);
    EXPECT_EQ(std::any_cast<int>(CallStaticFunction<Lamp>("Twice", 4)), 8);
    EXPECT_EQ(GetFieldType<Lamp>("name"), typeid(std::string));
    // Only data members count as fields; the listed functions are left out.
    EXPECT_THAT(ListFieldName<Lamp>(), ElementsAre("level", "name"));
    // The int does not fit the string field and is refused, not converted. An unknown name throws
    // the same type.
    EXPECT_THROW(SetField(lamp, "name", 4), std::runtime_error);
    EXPECT_THROW(CallInstanceFunction(lamp, "Dim"), std::runtime_error);
}

}  // namespace
}  // namespace redoubt
