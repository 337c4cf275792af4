#pragma once

#include "player/saves/model_file.h"
#include "player/saves/model_kinds.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace redoubt {

/// A save that a later release of the game wrote. It is not damaged, so it must be left as it is.
class SaveFromNewerVersion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a model was read from.
enum class SaveSource {
    none,      ///< There is neither a file nor a good copy: a new player.
    file,      ///< Its file.
    goodCopy,  ///< The file is damaged or gone, and its good copy was read.
    lost,      ///< The file is damaged or gone and has no good copy that reads; the model is as it was.
};

/// The save files on disk: "PlayerModels/<Model>.bin", each one's good copy from its last successful load in
/// "PlayerModels/Good", and in "PlayerModels/Damaged" every file that could not be read.
class SaveFolder {
public:
    explicit SaveFolder(std::unique_ptr<IPlayerModelFile> modelFile) : modelFile(std::move(modelFile)) {}

    std::string PathOf(const ModelKind& kind) const;

    /// Reads into `model` what the disk holds of it, and changes nothing on disk. A file that cannot be read leaves
    /// `model` as it was. Throws `SaveFromNewerVersion` when a later release wrote what there is to read: a file that
    /// only reads as newer beside a good copy that reads is damaged.
    SaveSource Read(const ModelKind& kind, BasePlayerModel& model) const;
    void Write(BasePlayerModel& model) const;
    /// A failure is only logged: the file itself is sound.
    void KeepGoodCopy(const ModelKind& kind) const;
    /// Keeps the damaged file under a name of its own, for whoever wants to rescue it. A file that is gone has nothing
    /// to keep.
    void SetAside(const ModelKind& kind) const;
    /// The file and its good copy.
    void Delete(const ModelKind& kind) const;
    /// Removes what a game that was killed while it saved left half written beside the files.
    void RemoveDrafts() const;

private:
    std::string FileNameOf(const ModelKind& kind) const;
    std::string GoodCopyOf(const ModelKind& kind) const;
    /// Whether the file reads, tried on a model of its own.
    bool IsReadable(const ModelKind& kind, const std::string& path) const;

    std::unique_ptr<IPlayerModelFile> modelFile;
};

}  // namespace redoubt
