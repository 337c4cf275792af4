#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace redoubt {

class Driver;
class Script;

/// The game's own campaign maps, as the repository has them.
std::filesystem::path ShippedLayoutFile();
/// A folder below `dataFolder` with a copy of them, made when first asked for. The editor saves unasked, so a driven
/// one is never let near the originals.
std::string ScratchProject(const std::filesystem::path& dataFolder);

/// The middle of a cell of the map that the editor shows.
Vec2 EditorCellOnScreen(Vec2i cell);
/// Types over whatever an input field holds.
void EnterText(Driver& driver, std::string_view field, std::string text);

/// tap-cell and drag-cells.
void AddEditorCommands(Script& script, Driver& driver);

}  // namespace redoubt
