/*
 * Parses JSON text into structs described with Boost.Describe and writes them back, comparing
 * whole strings so that member order and number format count too. One sample text feeds both the
 * round trip and the test that populates an object already filled.
 */
#include "framework/json/json.h"

#include <gmock/gmock.h>

#include <deque>

#include "engine/core/ordered_map.h"

namespace redoubt {
namespace {

using namespace StaticUtils;

enum class Gem { ruby, opal };
BOOST_DESCRIBE_ENUM(Gem, ruby, opal)

struct Pouch {
    Observable<EncryptInt> count{0};
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(Pouch, (), (count, weight))

struct Hoard {
    Gem favourite = Gem::ruby;
    DateTime found;
    std::vector<bool> flags;
    std::deque<Pouch> pouches;
    ObservableList<std::shared_ptr<Pouch>> spares;
    OrderedMap<Gem, Pouch> byGem;
    std::optional<std::string> note;
};
// Members are reached through this list. Its order matches the sample text, which the round trip
// compares character by character.
BOOST_DESCRIBE_STRUCT(Hoard, (), (favourite, found, flags, pouches, spares, byGem, note))

constexpr std::string_view sample =
    R"({"favourite":1,"found":"2027-01-04T12:00:00Z","flags":[true,false],"pouches":[{"count":3,"weight":0.5}],)"
    R"("spares":[{"count":4,"weight":0.0}],"byGem":{"opal":{"count":5,"weight":0.0}},"note":null})";

TEST(Json, DescribedTypesRoundTripInBothStyles) {
    const auto hoard = CastJsonValue<Hoard>(ParseJson(sample));
    EXPECT_EQ(hoard.byGem.at(Gem::opal).count.Get(), 5);
    // The compact style writes an enum value as its number, here 1 for opal, but a map key as its
    // name.
    EXPECT_EQ(JsonSerialize(hoard), sample);

    const std::string friendly = JsonSerializeToFriendlyText(hoard);
    EXPECT_THAT(friendly, testing::HasSubstr("\n  \"favourite\": \"opal\",\n"));
    // Reading accepts enum names as well as numbers, so the friendly text leads back to the same
    // compact text.
    EXPECT_EQ(JsonSerialize(CastJsonValue<Hoard>(ParseJson(friendly))), sample);
}

TEST(Json, PopulatingReplacesListsMergesMapsAndKeepsTheRest) {
    auto hoard = CastJsonValue<Hoard>(ParseJson(sample));
    // The flags shrink from two to one, while "ruby" joins the "opal" already in the map. A number
    // in quotes is accepted as a count, a null list entry becomes an object, an unknown member is
    // ignored, and the absent "pouches" keeps its one entry.
    JsonPopulateAndClear(R"({"flags":[false],"byGem":{"ruby":{"count":"6"}},"spares":[null],"unknown":1})", hoard);
    EXPECT_EQ(hoard.flags, std::vector{false});
    EXPECT_EQ(hoard.byGem.size(), 2U);
    EXPECT_EQ(hoard.byGem.at(Gem::ruby).count.Get(), 6);
    EXPECT_EQ(hoard.pouches.size(), 1U);
    EXPECT_NE(hoard.spares[0], nullptr);
}

TEST(Json, BadInputIsAnErrorThatNamesTheMember) {
    // 3000000000 does not fit a 32-bit int and 1.5 is not whole. The path in the message names the
    // members but gives no list index. The last case must end at a depth limit instead of
    // exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"pouches":[{"count":3000000000}]})", "pouches: count: "},
        {R"({"pouches":[{"count":1.5}]})", "pouches: count: "},
        {R"({"flags":{}})", "flags: expected an array"},
        {R"({"favourite":"jade"})", "favourite: "},
        {"{", "parse error"},
        {std::string(100'000, '['), "too deeply"},
    };
    for (const auto& bad : cases) {
        Hoard hoard;
        EXPECT_THAT([&] { JsonPopulateAndClear(bad.first, hoard); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(bad.second)));
    }
}

}  // namespace
}  // namespace redoubt
