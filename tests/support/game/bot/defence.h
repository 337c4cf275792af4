#pragma once

#include <span>
#include <vector>

#include "support/game/bot/outlook.h"

namespace redoubt {

class TowerObject;
struct TurretConfigItem;

/// A turret that stands, or that might.
struct Post {
    /// With the player's upgrades and skill cards.
    Post(const TurretConfigItem& row, Vec2 pos);

    bool IsGun() const { return damage > 0; }
    /// Of enemies with that many hit points: what a shot has over is wasted.
    double KillsPerSecond(const Threat& threat, bool isAir) const;

    const TurretConfigItem* row;
    Vec2 pos;
    float range;
    double damage = 0;
    double damageAir = 0;
    double reload = 0;
};

/// The bot's estimate of how the standing turrets will cope with what is coming.
///
/// For each threat it reckons how many times over the guns could kill it while it is in their range. The strain is the
/// sum of the inverses, so the worst-held threat counts most: that is what mixes the kinds and answers aircraft.
class Defence {
public:
    explicit Defence(const Outlook& outlook);

    /// By how much the strain falls with this turret, which replaces any on its cell.
    double Relief(const Post& post) const;

private:
    /// For each threat, the number of its kind that can be killed.
    using Kills = std::vector<double>;

    Kills KillsOf(std::span<const Post> guns, std::span<const Post> helpers) const;
    double Strain(const Kills& kills) const;

    const Outlook& outlook;
    std::vector<Post> guns;
    std::vector<Post> helpers;
    Kills standing;
};

/// The middles of the cells on which the player could build now.
std::vector<Vec2> FreeSites();
/// Null at the top level.
const TurretConfigItem* NextLevelOf(const TowerObject& turret);

}  // namespace redoubt
