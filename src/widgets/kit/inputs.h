#pragma once

#include <string>

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "widgets/kit/labels.h"

namespace redoubt {

/// A `Toggle` that slides.
View Switch();
/// A `Toggle` with a tick. Its caption can be tapped too.
View Checkbox();
View Checkbox(const Caption& caption);

/// A `Slider` from 0 to 1. Give it a width or let it grow.
View SliderBar(Color color = Theme::accent);
/// A `Slider` that only shows its value. `Add` a label to write on it.
View ProgressBar(Color color = Theme::good, float height = 36);

/// An `InputField`, with the key of its hint.
View TextField(std::string placeholderKey = {});
/// A `Dropdown`.
View Picker();

}  // namespace redoubt
