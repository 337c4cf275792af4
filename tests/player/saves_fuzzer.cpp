// A damaged save of any model, as stored bytes or as its cloud copy, is read or refused with an exception. The first
// byte picks the model; the rest is read as it stands, and again laid over the bytes and the JSON of a new model,
// so that the reader also meets damage deep inside a well-formed file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/stream/binary_io.h"
#include "framework/stream/binary_stream.h"
#include "player/saves/model_file.h"
#include "player/saves/model_kinds.h"

namespace {

using namespace redoubt;

void ReadBytes(const ModelKind& kind, ByteSpan bytes) {
    try {
        const auto model = kind.create();
        BinaryReader reader(bytes);
        FileStream_binaryReader stream(reader);
        ReadOrWriteVersioned(stream, *model);
    } catch (const std::exception&) {
    }
}

void ReadJson(const ModelKind& kind, std::string_view json) {
    try {
        PopulateModel(json, *kind.create());
    } catch (const std::exception&) {
    }
}

Bytes NewModelBytes(const ModelKind& kind) {
    const auto model = kind.create();
    BinaryWriter writer;
    FileStream_binaryWriter stream(writer);
    ReadOrWriteVersioned(stream, *model);
    return writer.bytes;
}

/// `base` with `damage` written over it from a place that the damage's first byte chooses.
template <class Sequence>
Sequence LaidOver(Sequence base, ByteSpan damage) {
    if (damage.empty() || base.empty()) return base;
    const std::size_t from = damage[0] % base.size();
    damage = damage.subspan(1);
    if (base.size() < from + damage.size()) base.resize(from + damage.size());
    std::ranges::copy(damage, base.begin() + static_cast<std::ptrdiff_t>(from));
    return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const ModelKind& kind = ModelKinds()[data[0] % ModelKinds().size()];
    const ByteSpan rest(data + 1, size - 1);

    ReadBytes(kind, rest);
    ReadBytes(kind, LaidOver(NewModelBytes(kind), rest));
    ReadJson(kind, AsText(rest));
    const std::string json = LaidOver(ModelToJson(*kind.create()), rest);
    ReadJson(kind, json);
    return 0;
}
