/*
 * Picks random-mode cards by weight from the config tables. The public draws differ in which table
 * they read, and the Draw overloads reduce each table's layout to a list, a kind and a weight.
 * Draws that depend on the wave first find their pool through PoolOf.
 */
#include "battle/modes/random/card_draws.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/row_tools.h"
#include "framework/common/random_extensions.h"

namespace redoubt::CardDraws {
namespace {

using IEnumerableExtensions::RandomElementByWeight;
using Entry = CardPool::InitObject;

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

// kind and weight are pointers to members, which lets one body serve every entry type. Finding
// nothing to draw is an error here, unlike in InExchangeFor.
ObjectIndex Draw(const auto& entries, auto kind, auto weight) {
    return Required(RandomElementByWeight(entries, weight), "a table of cards has nothing to draw").*kind;
}

ObjectIndex Draw(const std::vector<ObjectChanceItem>& chances) {
    return Draw(chances, &ObjectChanceItem::objectIndex, &ObjectChanceItem::itemRate);
}

ObjectIndex Draw(const WeightedItemTable& table) {
    return Draw(table.GetListRandom(), &WeightedItem::item_index, &WeightedItem::item_rate);
}

/// Each early wave names its pool; from `loopWave` on it is always `loopPool`.
template <class Pools, class PoolsByWave>
const std::vector<Entry>& PoolOf(int wave, int loopWave, const std::string& loopPool) {
    // With a loopWave of 10, wave 9 looks up its own row, while waves 10 and 37 both take
    // loopPool, so the table by wave needs no rows from 10 on.
    const std::string& name = wave >= loopWave ? loopPool
                                               : Required(ConfigManager::GetConfig<PoolsByWave>().GetConfig(wave),
                                                          "wave {} has no pool of cards", wave)
                                                     .item_spawn_ref;
    return Required(ConfigManager::GetConfig<Pools>().GetConfig(name), "there is no pool of cards named {}", name)
        .init_objects;
}

}  // namespace

// Card 3 and those from 6 on have no fixed kind; the empty result sends the caller on to its
// ordinary draws.
std::optional<ObjectIndex> ForTutorial(int indexCard) {
    switch (indexCard) {
        case 0: return ObjectIndex::machine_gun_01;
        case 1: return ObjectIndex::card_upgrade_turret;
        case 2: return ObjectIndex::card_recover_life_time;
        case 4: return ObjectIndex::card_increase_damage;
        case 5: return ObjectIndex::card_mirror;
        default: return std::nullopt;
    }
}

ObjectIndex First() {
    return Draw(General().GetListRandomCardInit());
}

ObjectIndex ForWave(int wave) {
    const auto& pool = PoolOf<RandomModeItemSpawnConfig, RandomModeItemSpawnWaveAppliedConfig>(
        wave, General().random_mode_item_spawn_wave_used_for_loop(),
        General().random_mode_item_spawn_item_ref_used_for_loop());
    return Draw(pool, &Entry::unit_type, &Entry::item_rate);
}

ObjectIndex ByWeights(const std::map<ObjectIndex, float>& weights) {
    using Pair = std::pair<const ObjectIndex, float>;
    // The pair's key is const to match the map's own element type, which the member pointers must
    // fit.
    return Draw(weights, &Pair::first, &Pair::second);
}

ObjectIndex InExchangeFor(ObjectIndex card, int wave) {
    const auto& pool = PoolOf<RandomModeChangeItemConfig, RandomModeChangeItemWaveAppliedConfig>(
        wave, General().random_mode_change_item_wave_used_for_loop(),
        General().random_mode_change_item_change_ref_used_for_loop());
    // The held kind weighs 0 and cannot be drawn: with A at 3 and B at 1, giving up A yields B. If
    // no other kind has any weight the result is null, which is an accepted outcome, so the card
    // is kept and nothing throws.
    const Entry* drawn = RandomElementByWeight(
        pool, [card](const Entry& entry) { return entry.unit_type == card ? 0 : entry.item_rate; });
    return drawn ? drawn->unit_type : card;
}

ObjectIndex Mirrored() {
    return Draw(ConfigManager::GetConfig<RandomModeCardMirrorItemSpawnConfig>());
}

ObjectIndex FromBox() {
    return Draw(ConfigManager::GetConfig<RandomModeRandomBoxItemSpawnConfig>());
}

ObjectIndex Gift() {
    return Draw(General().GetListRandomCardAttack());
}

}  // namespace redoubt::CardDraws
