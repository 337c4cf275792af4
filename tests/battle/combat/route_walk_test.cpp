/*
 * A walk is given a route, restarted at its first point and advanced by distances, and the tests
 * compare position, heading, remaining length and turn rate with values worked out by hand.
 */
#include "battle/enemies/route_walk.h"

#include <gtest/gtest.h>

#include "map/routes/route.h"

namespace redoubt {
namespace {

TEST(RouteWalk, CarriesDistanceRoundCornersAndEndsWhenTheRouteRunsOut) {
    // The legs are 1, 0, 1 and 2 long, 4 in all. The repeated point makes a leg without length,
    // which must not disturb the heading. After 1.25 the walk is 0.25 into the rightward leg, with
    // 2.75 left.
    const Route route{{{0, 0}}, {{0, 1}}, {{0, 1}}, {{1, 1}}, {{1, 3}}};
    struct Case {
        float distance;
        Vec2 at;
        float heading, left;
    };
    for (auto [distance, at, heading, left] :
         {Case{0.5f, {0, 0.5f}, 0, 3.5f}, {1.25f, {0.25f, 1}, -90, 2.75f}, {3, {1, 2}, 0, 1}}) {
        RouteWalk walk;
        walk.SetRoute(route);
        Vec2 position = walk.Restart();
        ASSERT_TRUE(walk.Advance(position, distance));
        EXPECT_EQ(position, at);
        EXPECT_FLOAT_EQ(walk.Heading(), heading);
        EXPECT_FLOAT_EQ(walk.DistanceLeft(position), left);
        EXPECT_FALSE(walk.Advance(position, left + 0.01f));
    }
}

TEST(RouteWalk, TurnsFourTimesAsFastAfterACornerTwiceAsSharp) {
    RouteWalk walk;
    walk.SetRoute(Route{{{0, 0}}, {{0, 1}, RouteWalk::straightAngle / 2}, {{1, 0}}});
    Vec2 position = walk.Restart();
    EXPECT_FLOAT_EQ(walk.TurnRate(), 95);
    // The corner lies at distance 1, so 1.1 ends just past it; half the angle gives 95 * 4 = 380.
    walk.Advance(position, 1.1f);
    EXPECT_FLOAT_EQ(walk.TurnRate(), 380);
}

TEST(RouteWalk, RefusesWhatIsNoRouteAndPointsThatItLacks) {
    RouteWalk walk;
    EXPECT_ANY_THROW(walk.SetRoute(Route{{{0, 0}}}));
    walk.SetRoute(Route{{{0, 0}}, {{0, 1}}});
    // Two points have indices 0 and 1, so 2 is out of range.
    EXPECT_ANY_THROW(walk.UpdateTarget({}, 2));
}

}  // namespace
}  // namespace redoubt
