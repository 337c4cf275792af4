/*
 * Streams the rows of the random-mode tables. One call serves reading and writing, so its argument
 * order is the column order for both.
 */
#include "config/tables/random_mode_item_configs.h"

#include "config/tables/object_effects.h"
#include "config/tables/row_tools.h"

namespace redoubt {

void RandomModeItemConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, type, buffs[0].buffType, buffs[0].value, cooldown_time_random_mode);
}

// A type that the row lacks goes into the stacking as 0, because `GetBuff` returns 0 for it.
int RandomModeItemConfigItem::GetStatPrecentBuffWithAmount(BuffType type, int amount) const {
    return StackedBuffPercent(GetBuff(type), amount);
}

void CardPool::InitObject::ReadOrWrite(IFileStream& stream, int) {
    stream.ReadOrWrite(unit_type, item_rate);
}

void CardPool::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index_ref, init_objects);
}

// If a pool lists a unit twice, the first entry wins. The result points into `init_objects`, so it
// must not outlive a change to that list.
const CardPool::InitObject* CardPool::GetInitObject(ObjectIndex unit) const {
    return FindBy(init_objects, &InitObject::unit_type, unit);
}

void CardPoolOfWave::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(wave, item_spawn_ref);
}

void WeightedItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(item_index, item_rate);
}

void RandomModeShopConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, purchaseTypeRandomShop, purchasePrice, item_count, resource_name, resource_file);
}

}  // namespace redoubt
