#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/objects.h"
#include "engine/core/math.h"

namespace redoubt {

class Hands;
class Outlook;
struct TurretConfigItem;

/// Spends the battle's money on whichever turret or upgrade does most for its price, and saves up for it.
class Builder {
public:
    Builder(Hands& hands, const Outlook& outlook, std::optional<ObjectType> onlyKind)
        : hands(hands), outlook(outlook), onlyKind(onlyKind) {}

    /// Makes one purchase at most.
    void Spend();

private:
    struct Purchase {
        Vec2 site;
        std::string button;
        std::int64_t price = 0;
        /// What it does for each coin.
        double worth = 0;
    };

    bool IsAllowed(const TurretConfigItem& row) const;
    void Plan();

    Hands& hands;
    const Outlook& outlook;
    std::optional<ObjectType> onlyKind;
    /// The best purchase and those nearly as good, in that order.
    std::vector<Purchase> shortlist;
    /// The wave and the number of obstacles for which the list was made.
    std::optional<std::pair<int, std::size_t>> plannedFor;
};

}  // namespace redoubt
