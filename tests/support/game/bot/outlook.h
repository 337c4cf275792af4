#pragma once

#include <vector>

#include "engine/core/math.h"
#include "map/routes/route.h"

namespace redoubt {

class EnemyObject;
struct EnemyGroup;

/// A route, as points at even steps.
struct Lane {
    static constexpr float step = 0.5f;

    const Route* route = nullptr;
    bool isAir = false;
    std::vector<Vec2> points;
};

/// A file of enemies that will come down one lane.
struct Threat {
    std::size_t lane = 0;
    double count = 0;
    double hp = 0;
    double speed = 0;
    /// Seconds between two of them.
    double interval = 0;
    /// The later its wave, the less it weighs.
    double weight = 1;
};

/// What the bot expects of the running battle's present wave and the next few.
class Outlook {
public:
    /// For each new wave.
    void Update();

    /// Where on its lane an enemy will be that much later, short of the base.
    Vec2 Foresee(const EnemyObject& enemy, float seconds) const;

    /// Those that any wave has used so far, or is about to.
    std::vector<Lane> lanes;
    std::vector<Threat> threats;

private:
    void Expect(const EnemyGroup& group, double weight);
    void Spread(const std::vector<Route>& routes, Threat threat);
    std::size_t LaneOf(const Route& route, bool isAir);
};

}  // namespace redoubt
