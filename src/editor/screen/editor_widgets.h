#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/enums/modes.h"
#include "widgets/kit.h"

// The editor is worked with a mouse and speaks plain English, so its controls are smaller than the game's, and their
// captions are literal.

namespace redoubt {

inline constexpr float editorControlHeight = 72;

/// One line at the left.
View EditorText(std::string text = {});
/// A muted paragraph.
View EditorHint(std::string text = {});
/// Leave the glyph empty for none.
View EditorButton(Tone tone, const std::string& glyph, const View& caption);
View EditorButton(Tone tone, const std::string& glyph, std::string caption);
/// An amber face for a button, hidden at first. Give it to `ChoosableButton`.
View ChosenFace();
View ChoosableButton(const View& chosenFace, const std::string& glyph, std::string caption);
/// A caption, and its control at the right.
View SettingRow(const View& caption, const View& control);
View SettingRow(std::string caption, const View& control);
/// A `Toggle` with a tick.
View EditorCheckbox();
/// An `InputField` for an integer.
View NumberField(std::string text = {}, int characterLimit = 3);
/// A `Dropdown` whose value is a `MapTileTheme`.
View ThemePicker(MapTileTheme theme);
/// An `Image` round its parent whose colour keeps changing. `seed` puts it out of step with others.
View CyclingFrame(float seed = 0);
/// Stands in for what cannot be shown of a faulty map.
View InvalidNotice(std::string title, const View& reason);

/// Throws, for `Attempt` to report, if the text is no integer.
int IntegerIn(const InputField& field);
std::optional<int> TryIntegerIn(const InputField& field);

/// Runs one of the designer's commands. If it throws, a toast says why, and the answer is false.
bool Attempt(const std::function<void()>& command);

}  // namespace redoubt
