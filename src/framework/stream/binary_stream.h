#pragma once

#include <string_view>

#include "framework/stream/binary_io.h"
#include "framework/stream/file_stream.h"

// The binary encoding of tables and saves. Values follow one another with no tags or padding:
//   bool         one byte              numbers     little-endian          enumeration  int32
//   date-time    int64 Unix seconds    string      scrambled, with its length in 7-bit groups
//   object       version, fields       list        count, elements
//   objects      version (-1 if none), count, then each one's fields, after its key in a map

namespace redoubt {

namespace FileStreamConst {
/// Part of the file format, not a secret: it only keeps texts from being read at a glance.
inline constexpr std::string_view xorEncryptionKey = "r7Kq2ZdW9xLm4TbE";
}  // namespace FileStreamConst

class FileStream_binaryReader final : public IFileStream {
public:
    explicit FileStream_binaryReader(BinaryReader& reader) : reader(reader) {}

    bool IsReading() const override { return true; }
    void ReadOrWriteBool(bool& value) override { value = reader.Read<std::uint8_t>() != 0; }
    void ReadOrWriteInt(std::int32_t& value) override { value = reader.Read<std::int32_t>(); }
    void ReadOrWriteLong(std::int64_t& value) override { value = reader.Read<std::int64_t>(); }
    void ReadOrWriteFloat(float& value) override { value = reader.Read<float>(); }
    void ReadOrWriteDouble(double& value) override { value = reader.Read<double>(); }
    void ReadOrWriteString(std::string& value) override;
    void ReadOrWriteDateTime(DateTime& value) override;

private:
    void ReadOrWriteEnumNumber(std::int32_t& number, EnumTable) override { number = reader.ReadInt32(); }
    int ReadOrWriteVersion(int) override { return reader.ReadInt32(); }
    void ReadOrWriteElements(std::size_t, const std::function<void()>& element) override;

    BinaryReader& reader;
};

class FileStream_binaryWriter final : public IFileStream {
public:
    explicit FileStream_binaryWriter(BinaryWriter& writer) : writer(writer) {}

    bool IsReading() const override { return false; }
    void ReadOrWriteBool(bool& value) override { writer.Write<std::uint8_t>(value ? 1 : 0); }
    void ReadOrWriteInt(std::int32_t& value) override { writer.Write(value); }
    void ReadOrWriteLong(std::int64_t& value) override { writer.Write(value); }
    void ReadOrWriteFloat(float& value) override { writer.Write(value); }
    void ReadOrWriteDouble(double& value) override { writer.Write(value); }
    void ReadOrWriteString(std::string& value) override;
    void ReadOrWriteDateTime(DateTime& value) override { writer.Write(value.ToUnixSeconds()); }

private:
    void ReadOrWriteEnumNumber(std::int32_t& number, EnumTable) override { writer.WriteInt32(number); }
    int ReadOrWriteVersion(int current) override;
    void ReadOrWriteElements(std::size_t count, const std::function<void()>& element) override;

    BinaryWriter& writer;
};

}  // namespace redoubt
