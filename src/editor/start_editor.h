#pragma once

#include <string>

namespace redoubt {

/// The editor's first scenes. The other two are `SceneName::editor` and `SceneName::preview`.
namespace SceneName {
inline constexpr const char* chooseProject = "choose-project";
inline constexpr const char* livePreview = "live-preview";
}  // namespace SceneName

/// Starts the map editor, or the preview that follows one, on a new `Engine`. It leaves the player's saves alone.
void StartEditor(const std::string& projectFolder, bool livePreview);

}  // namespace redoubt
