/*
 * Moves event, product and package rows through a stream and derives what callers ask of them.
 * Each ReadOrWrite serves both directions, so its argument order is the row's field order. Reading
 * a package also fills `lreward`, from which GetRewardDict takes its sums.
 */
#include "config/tables/event_configs.h"

#include "config/tables/row_tools.h"
#include "framework/common/dictionary_extensions.h"

namespace redoubt {

namespace {

DateTime InUtc(DateTime day, std::string_view zone) {
    // The comparison is exact: only the text "utc" passes the day through, and other text sends it
    // to ToUniversalTime.
    return zone == "utc" ? day : day.ToUniversalTime();
}

}  // namespace

void EventGeneralConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, event_id, day_open, time_zone_open, day_close, time_zone_close, stage_require,
                       up_to_percentage_discount);
}

DateTime EventGeneralConfigItem::DayOpenUTC() const {
    return InUtc(day_open, time_zone_open);
}

DateTime EventGeneralConfigItem::DayCloseUTC() const {
    return InUtc(day_close, time_zone_close);
}

void EventProduct::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index, iapProductType, eventIndex, flatform, buy_limit, buy_limit_count, purchase_item,
                       purchase_price, item_count, percentage_discount, resource_name);
}

void EventOfferConfigItem::ReadOrWrite(IFileStream& stream) {
    EventProduct::ReadOrWrite(stream);
    stream.ReadOrWrite(resource_file);
}

void EventPackageConfigItem::ReadOrWrite(IFileStream& stream) {
    stream.ReadOrWrite(index);
    for (auto& [item, count, icon] : rewards) stream.ReadOrWrite(item, count, icon);

    // Writing leaves `lreward` as it is; each read rebuilds it from all five slots.
    if (!stream.IsReading()) return;
    lreward = SlotsWhere(rewards, [](const RewardItem& slot) { return slot.objectIndex != "none" && slot.count > 0; });
}

OrderedMap<std::string, int> EventPackageConfigItem::GetRewardDict() const {
    OrderedMap<std::string, int> totals;
    // Two slots of one item, with 100 and 50, give a single entry of 150.
    for (const RewardItem& slot : lreward) DictionaryExtensions::AddOrUpdate(totals, slot.objectIndex, slot.count);
    return totals;
}

}  // namespace redoubt
