/*
 * Saves the purchases of event offers and the claims on the endless chain, in two parallel sets of
 * models with the same layout. One method serves both reading and writing, so the order of the
 * fields is the file format.
 */
#include "player/models/event_models.h"

#include "framework/stream/file_stream.h"

namespace redoubt {

void EventOfferDetailModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("EventOfferDetailModelItem", version, ModelVersion());
    stream.ReadOrWrite(amountBuyedRx);
}

void EventOfferModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("EventOfferModelItem", version, ModelVersion());
    stream.ReadOrWrite(index, amountCanBuyRx, lastResetDate);
    // Added in version 2, hence last although declared second; a version 1 record ends before it
    // and leaves the map as it was.
    if (version >= 2) stream.ReadOrWrite(dictDetail);
}

void EventOfferModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(offerItems);
}

void EventEndlessDetailModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("EventEndlessDetailModelItem", version, ModelVersion());
    stream.ReadOrWrite(amountBuyedRx);
}

void EventEndlessModelItem::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion("EventEndlessModelItem", version, ModelVersion());
    stream.ReadOrWrite(itemId, amountCanBuyRx, lastResetDate);
    // The counts per event follow the version 1 fields, which stay in place so that older records
    // still line up.
    if (version >= 2) stream.ReadOrWrite(dictDetail);
}

void EventEndlessModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(itemClaims);
}

}  // namespace redoubt
