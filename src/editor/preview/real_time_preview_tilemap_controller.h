#pragma once

#include <filesystem>
#include <vector>

#include "framework/view/view.h"

namespace redoubt {

class PreviewStage;
class Text;

/// Follows an editor in another process through its files: draws the map that is selected there, anew after each save.
/// What it cannot read or draw it reports, and keeps the picture that it has. It never writes.
class RealTimePreviewTilemapController : public Component {
public:
    explicit RealTimePreviewTilemapController(Ref<PreviewStage> tilemap) : tilemap(std::move(tilemap)) {}

    View Build();

private:
    struct WatchedFile {
        std::filesystem::path path;
        std::filesystem::file_time_type lastWrite;
    };

    void Start() override;
    void CreateFileWatcher(const std::filesystem::path& path);
    /// Since it last asked.
    bool HasChangeOnFile();
    void Reload();
    void CreateMap();

    Ref<PreviewStage> tilemap;
    Ref<Text> txtStatus;
    std::vector<WatchedFile> watched;
};

}  // namespace redoubt
