/*
 * Estimates how many enemies of each expected threat the turrets can kill, and turns that into one
 * figure, the strain, by which a possible turret can be judged. Turrets are split into guns, which
 * do damage, and helpers, which count only through the range or the slowing they lend. The kills
 * of the standing turrets are reckoned once, at construction, and each query compares them with
 * the kills after one change. All of it is indexed by the outlook's threats and lanes.
 */
#include "support/game/bot/defence.h"

#include "battle/combat/formula.h"
#include "battle/field/map_controller.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/turret_config.h"
#include "player/controllers/tower_controller.h"
#include "support/game/bot/hands.h"

namespace redoubt {
namespace {

/// Keeps the strain of a threat that nothing reaches finite.
constexpr double leastCover = 0.25;
/// A sniper's shot goes through those of a file who stand within this many tiles, if it has any luck.
constexpr double pierceLength = 1.1;
/// A gun is busy with others for much of the time, so a long file passing by is worth less than a long stretch of road.
constexpr double fileShare = 0.4;

bool Covers(const Post& post, Vec2 point) {
    return SqrLength(post.pos - point) <= post.range * post.range;
}

float RangeWithRadars(const Post& gun, std::span<const Post> helpers) {
    double factor = 1;
    for (const Post& helper : helpers) {
        // Radars do not add up: with factors of 1.1 and 1.2 in reach, the gun gets 1.2.
        if (helper.row->type == ObjectType::radar_tower && Covers(helper, gun.pos))
            factor = std::max(factor, helper.row->GetBuff(BuffType::increase_attack_range_percent));
    }
    return gun.range * static_cast<float>(factor);
}

double PaceAt(Vec2 point, std::span<const Post> helpers) {
    double pace = 1;
    for (const Post& helper : helpers) {
        // The strongest slowing holds alone. A debuff of 0.4 leaves a pace of 0.6.
        if (helper.row->type == ObjectType::time_warping_tower && Covers(helper, point))
            pace = std::min<double>(pace, 1 - helper.row->GetDebuff(DebuffType::decrease_enemy_move_speed_percent));
    }
    return pace;
}

/// The seconds for which an enemy that makes one tile a second is in range.
double Exposure(const Post& gun, const Lane& lane, std::span<const Post> helpers) {
    double seconds = 0;
    for (Vec2 point : lane.points) {
        // Slowed enemies stay longer: at a pace of 0.5, a step of half a tile counts as one second
        // instead of half of one.
        if (Covers(gun, point)) seconds += Lane::step / PaceAt(point, helpers);
    }
    return seconds;
}

}  // namespace

Post::Post(const TurretConfigItem& row, Vec2 pos) : row(&row), pos(pos) {
    const int rangeLevel = TowerController::GetLvUpgrade(row.index, UpgradeType::attack_range)->Get();
    range = Formula::GetTurretAttackRange(row.index, rangeLevel).x;
    // A turret that does not attack keeps zero damage, and that is what makes it a helper.
    if (!IsTurretAttack(row.index)) return;
    damage = Formula::GetTurretDamage(row, false);
    damageAir = Formula::GetTurretDamage(row, true);
    reload = Formula::GetFireRate(row.index);
}

double Post::KillsPerSecond(const Threat& threat, bool isAir) const {
    // Shots are whole: 100 hit points against a damage of 30 take 4, and with a reload of 0.5
    // seconds that is one kill in 2 seconds.
    const double shots = std::ceil(threat.hp / (isAir ? damageAir : damage));
    // Enemies behind the target that the same shot hits, at most the rest of the file. At a speed
    // of 1 and an interval of 1 this is 1.1 / 1.1, so one more and twice the kills. The 0.1 keeps
    // the divisor above zero when they come without a gap.
    const double pierced = std::min(pierceLength / (threat.speed * threat.interval + 0.1), threat.count - 1);
    return (row->type == ObjectType::sniper_tower ? 1 + pierced : 1) / (shots * reload);
}

// The outlook is held by reference and the standing kills have one entry per threat, so a Defence
// must be made anew after each update of the outlook.
Defence::Defence(const Outlook& outlook) : outlook(outlook) {
    for (const auto& turret : TowerManager::instance->lTurret) {
        const Post post(turret->ObjCfg(), turret->Position());
        (post.IsGun() ? guns : helpers).push_back(post);
    }
    standing = KillsOf(guns, helpers);
}

double Defence::Relief(const Post& post) const {
    if (!post.IsGun()) {
        // The stronger of two helpers holds, so an old level may stay in the list.
        std::vector<Post> more = helpers;
        more.push_back(post);
        // A helper changes what the guns around it do, so the kills of all of them are reckoned
        // again.
        return Strain(standing) - Strain(KillsOf(guns, more));
    }
    Kills kills = KillsOf({&post, 1}, helpers);
    // Guns add up independently, so it is enough to add the new one and take off the one it
    // replaces. The positions must match exactly; with no match the span is empty and nothing is
    // taken off.
    const auto old = std::ranges::find(guns, post.pos, &Post::pos);
    const Kills lost = KillsOf({old, old == guns.end() ? old : old + 1}, helpers);
    for (std::size_t i = 0; i < kills.size(); ++i) kills[i] += standing[i] - lost[i];
    return Strain(standing) - Strain(kills);
}

Defence::Kills Defence::KillsOf(std::span<const Post> shooters, std::span<const Post> support) const {
    Kills kills(outlook.threats.size());
    std::vector<double> exposures(outlook.lanes.size());
    // A copy, because the range with radars must not be written back and then be extended again by
    // the next call.
    for (Post gun : shooters) {
        gun.range = RangeWithRadars(gun, support);
        for (std::size_t i = 0; i < exposures.size(); ++i) exposures[i] = Exposure(gun, outlook.lanes[i], support);
        for (std::size_t i = 0; i < kills.size(); ++i) {
            const Threat& threat = outlook.threats[i];
            const double each = exposures[threat.lane] / threat.speed;
            // The first enemy counts in full, and each follower adds at most the gap before it,
            // since time in range together is not counted twice. With 3 seconds in range, 5
            // enemies and an interval of 1, this is 3 + 0.4 * 4 * 1 = 4.6 seconds.
            const double seconds = each + fileShare * (threat.count - 1) * std::min(each, threat.interval);
            kills[i] += seconds * gun.KillsPerSecond(threat, outlook.lanes[threat.lane].isAir);
        }
    }
    return kills;
}

// Each further kill helps less. At a weight of 1, a threat that nothing reaches strains by 4, one
// that can be killed once over by 0.8, and twice over by 0.44.
double Defence::Strain(const Kills& kills) const {
    double strain = 0;
    for (std::size_t i = 0; i < kills.size(); ++i)
        strain += outlook.threats[i].weight / (leastCover + kills[i] / outlook.threats[i].count);
    return strain;
}

std::vector<Vec2> FreeSites() {
    const MapData& map = *MapController::instance->mapData;
    std::vector<Vec2> sites;
    for (Vec2i cell : map.Bounds().Cells()) {
        // Building is done by taps, so a cell out of view or under the interface is left out, and
        // the list may be empty.
        if (map.FamilyAt(cell) == TileCode::GROUND && !TowerManager::instance->IsHasTurret(cell) &&
            Hands::CanReach(map.ArrToWorldPos(cell))) {
            sites.push_back(map.ArrToWorldPos(cell));
        }
    }
    return sites;
}

const TurretConfigItem* NextLevelOf(const TowerObject& turret) {
    if (turret.IsLevelMax()) return nullptr;
    return ConfigManager::GetConfig<TurretConfig>().GetObj(turret.objectType, turret.level + 1);
}

}  // namespace redoubt
