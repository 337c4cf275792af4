#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/file_watcher.h"
#include "framework/view/view.h"

namespace redoubt {

class PreviewStage;
class Text;

/// Follows an editor in another process through its files: draws the map that is selected there, anew after each save.
/// What it cannot read or draw it reports, and keeps the picture that it has. It never writes. Notices that come
/// between two frames make one redraw.
class RealTimePreviewTilemapController : public Component {
public:
    explicit RealTimePreviewTilemapController(Ref<PreviewStage> tilemap) : tilemap(std::move(tilemap)) {}

    View Build();

private:
    void Start() override;
    void Update() override;
    void CreateFileWatcher(const std::filesystem::path& path);
    /// On a watcher's thread.
    void OnChangedFile() { hasChangeOnFile = true; }
    void Reload();
    void CreateMap();

    Ref<PreviewStage> tilemap;
    Ref<Text> txtStatus;
    /// Set by the watchers, taken by the frame.
    std::atomic<bool> hasChangeOnFile = false;
    std::vector<std::unique_ptr<FileWatcher>> watchers;
};

}  // namespace redoubt
