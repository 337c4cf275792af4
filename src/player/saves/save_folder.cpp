#include "player/saves/save_folder.h"

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "framework/utils/files.h"

#include <exception>
#include <filesystem>

namespace redoubt {

namespace {

constexpr const char* damagedFolder = "PlayerModels/Damaged";
constexpr const char* goodFolder = "PlayerModels/Good";

}  // namespace

std::string SaveFolder::FileNameOf(const ModelKind& kind) const {
    return fmt::format("{}.{}", kind.name, modelFile->Extension());
}

std::string SaveFolder::PathOf(const ModelKind& kind) const {
    return "PlayerModels/" + FileNameOf(kind);
}

std::string SaveFolder::GoodCopyOf(const ModelKind& kind) const {
    return fmt::format("{}/{}", goodFolder, FileNameOf(kind));
}

SaveSource SaveFolder::Read(const ModelKind& kind, BasePlayerModel& model) const {
    // A file is only ever missing beside its good copy when setting it aside had to move it and the game stopped
    // before the good copy took its place: a new player's state would then be written over that copy.
    const bool hasFile = StaticUtils::CheckFileExist(PathOf(kind));
    if (!hasFile && !StaticUtils::CheckFileExist(GoodCopyOf(kind))) return SaveSource::none;
    // One flipped bit can make a version word read as a later release's. From its second start on, such a release
    // has left the good copy at its own version too, so a file whose good copy still reads is taken for damaged.
    std::exception_ptr newer;
    for (const auto& [path, source] :
         {std::pair(PathOf(kind), SaveSource::file), {GoodCopyOf(kind), SaveSource::goodCopy}}) {
        if (source == SaveSource::file && !hasFile) continue;
        try {
            if (!IsReadable(kind, path)) continue;
        } catch (const SaveFromNewerVersion&) {
            if (newer) std::rethrow_exception(newer);
            newer = std::current_exception();
            continue;
        }
        modelFile->ReadModel(path, model);
        return source;
    }
    if (newer) std::rethrow_exception(newer);
    return SaveSource::lost;
}

bool SaveFolder::IsReadable(const ModelKind& kind, const std::string& path) const {
    try {
        modelFile->ReadModel(path, *kind.create());
        return true;
    } catch (const std::exception& error) {
        const auto* version = dynamic_cast<const InvalidModelVersion*>(&error);
        if (version && version->IsNewer()) {
            throw SaveFromNewerVersion(
                fmt::format("{} was written by a newer version of the game: {}", path, error.what()));
        }
        Log::Warning("[save] {} cannot be read: {}", path, error.what());
        return false;
    }
}

void SaveFolder::Write(BasePlayerModel& model) const {
    modelFile->WriteModel(PathOf(KindOf(model)), model);
}

void SaveFolder::KeepGoodCopy(const ModelKind& kind) const {
    try {
        StaticUtils::WriteBinaryFile(GoodCopyOf(kind), StaticUtils::ReadBinaryFile(PathOf(kind)));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("[save] no good copy of {} could be kept: {}", kind.name, error.what());
    }
}

void SaveFolder::SetAside(const ModelKind& kind) const {
    if (!StaticUtils::CheckFileExist(PathOf(kind))) return;
    const auto numbered = [&](int number) { return fmt::format("{}/{}-{}", damagedFolder, number, FileNameOf(kind)); };
    int number = 1;
    while (StaticUtils::CheckFileExist(numbered(number))) ++number;
    StaticUtils::CreateFolder(damagedFolder);

    // Moving it would leave a moment with no file, which reads as a new player. Only a file that cannot even be
    // copied is moved.
    const std::string from = StaticUtils::GetAbsolutePath(PathOf(kind));
    const std::string to = StaticUtils::GetAbsolutePath(numbered(number));
    std::error_code failure;
    std::filesystem::copy_file(from, to, failure);
    if (failure) std::filesystem::rename(from, to);
}

void SaveFolder::Delete(const ModelKind& kind) const {
    // The good copy goes first: a copy left alone would bring the save back at the next load.
    StaticUtils::DeleteFile(GoodCopyOf(kind));
    StaticUtils::DeleteFile(PathOf(kind));
}

void SaveFolder::RemoveDrafts() const {
    for (const char* folder : {"PlayerModels", goodFolder}) RemoveAbandonedDrafts(StaticUtils::GetAbsolutePath(folder));
}

}  // namespace redoubt
