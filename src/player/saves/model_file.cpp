/*
 * Packs a save model into a file and unpacks it again, as a binary frame or as JSON. Both binary
 * directions meet in one routine that puts the version before the fields, so the kind of stream
 * decides whether the model is read or written. The JSON side leaves the conversion to the model's
 * entry in the table of kinds.
 */
#include "player/saves/model_file.h"

#include "engine/core/random.h"
#include "framework/stream/binary_stream.h"
#include "framework/utils/files.h"
#include "framework/utils/text.h"
#include "player/saves/model_kinds.h"

namespace redoubt {

namespace {

Bytes RandomKey() {
    return StaticUtils::RandomAByteArray(
        Random::Cosmetic().Range(PlayerModelFile_binary::magicLengthMin, PlayerModelFile_binary::magicLengthMax));
}

// XOR undoes itself, so this one call scrambles a body on writing and restores it on reading,
// given the same head and tail.
Bytes XorWithBoth(ByteSpan bytes, ByteSpan head, ByteSpan tail) {
    return StaticUtils::XorByteArray(StaticUtils::XorByteArray(bytes, head), tail);
}

ByteSpan ReadBlock(BinaryReader& reader) {
    return reader.ReadBytes(reader.ReadInt32());
}

void WriteBlock(BinaryWriter& writer, ByteSpan block) {
    writer.WriteInt32(static_cast<std::int32_t>(block.size()));
    writer.WriteBytes(block);
}

}  // namespace

void ReadOrWriteVersioned(IFileStream& stream, BasePlayerModel& model) {
    int version = model.ModelVersion();
    // Writing sends out the model's own version; reading overwrites the local with the stored one.
    // A class now at 3 that meets a file of version 2 passes on 2, and so reads the older layout.
    stream.ReadOrWrite(version);
    model.ReadOrWrite(stream, version);
}

void PlayerModelFile_binary::ReadModel(const std::string& filepath, BasePlayerModel& model) const {
    const Bytes file = StaticUtils::ReadBinaryFile(filepath);
    BinaryReader frame(file);
    const ByteSpan head = ReadBlock(frame);
    const ByteSpan body = ReadBlock(frame);
    const ByteSpan tail = ReadBlock(frame);
    if (head.empty() || tail.empty()) throw DataError("the file's head or tail is empty");

    const Bytes plain = XorWithBoth(body, head, tail);
    BinaryReader reader(plain);
    FileStream_binaryReader stream(reader);
    ReadOrWriteVersioned(stream, model);
}

void PlayerModelFile_binary::WriteModel(const std::string& filepath, BasePlayerModel& model) const {
    BinaryWriter plain;
    FileStream_binaryWriter stream(plain);
    // The model is serialised in memory first, so an error there reaches the caller before the old
    // file is touched.
    ReadOrWriteVersioned(stream, model);

    const Bytes head = RandomKey();
    const Bytes tail = RandomKey();
    BinaryWriter frame;
    WriteBlock(frame, head);
    WriteBlock(frame, XorWithBoth(plain.bytes, head, tail));
    WriteBlock(frame, tail);
    StaticUtils::WriteBinaryFile(filepath, frame.bytes);
}

void PlayerModelFile_json::ReadModel(const std::string& filepath, BasePlayerModel& model) const {
    PopulateModel(StaticUtils::ReadTextFile(filepath), model);
}

void PlayerModelFile_json::WriteModel(const std::string& filepath, BasePlayerModel& model) const {
    StaticUtils::WriteTextFile(filepath, KindOf(model).toJson(model, true));
}

}  // namespace redoubt
