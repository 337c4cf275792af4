#pragma once

#include <string>
#include <string_view>

namespace redoubt {

class BasePlayerModel;
class IFileStream;

/// The format of a save file. Paths are relative to the player's data folder. A write replaces the file in one step.
class IPlayerModelFile {
public:
    virtual ~IPlayerModelFile() = default;

    virtual std::string_view Extension() const = 0;
    virtual void ReadModel(const std::string& filepath, BasePlayerModel& model) const = 0;
    virtual void WriteModel(const std::string& filepath, BasePlayerModel& model) const = 0;
};

/// A random head, the body and a random tail, each after its length as an int32. The body is the model's version and
/// fields, XOR-ed with the head and the tail, which discourages casual editing and hides nothing.
class PlayerModelFile_binary final : public IPlayerModelFile {
public:
    static constexpr int magicLengthMin = 20;
    static constexpr int magicLengthMax = 60;  ///< Exclusive.

    std::string_view Extension() const override { return "bin"; }
    void ReadModel(const std::string& filepath, BasePlayerModel& model) const override;
    void WriteModel(const std::string& filepath, BasePlayerModel& model) const override;
};

/// Readable JSON, without a version.
class PlayerModelFile_json final : public IPlayerModelFile {
public:
    std::string_view Extension() const override { return "json"; }
    void ReadModel(const std::string& filepath, BasePlayerModel& model) const override;
    void WriteModel(const std::string& filepath, BasePlayerModel& model) const override;
};

/// A model's version, then its fields in that version's layout.
void ReadOrWriteVersioned(IFileStream& stream, BasePlayerModel& model);

}  // namespace redoubt
