#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "widgets/kit/labels.h"

// Every one of these is a `Button` that dips when pressed, clicks, and is grey while it is not interactable.
// A press leaves it at a scale of 1, so scale a node around it instead.

namespace redoubt {

class CanvasGroup;

/// A raised button: a row around its caption, with an `Image` for a face.
View TonedButton(Tone tone, const Caption& caption);
inline View PrimaryButton(const Caption& caption) {
    return TonedButton(Tone::green, caption);
}
inline View NeutralButton(const Caption& caption) {
    return TonedButton(Tone::blue, caption);
}
inline View AmberButton(const Caption& caption) {
    return TonedButton(Tone::amber, caption);
}
inline View DangerButton(const Caption& caption) {
    return TonedButton(Tone::red, caption);
}
/// As low and narrow as a button may be, for rows and cards.
View SmallButton(Tone tone, const Caption& caption);
/// With a glyph before the caption.
View GlyphButton(Tone tone, const std::string& glyph, const Caption& caption);

/// A glyph alone, on a square or a disc.
View IconButton(const std::string& glyph, Tone tone = Tone::blue, float size = 96);
View RoundButton(const std::string& glyph, Tone tone = Tone::blue, float size = Theme::touchSize);

/// Makes any view a button: a card, a slot, an icon.
View Pressable(const View& view);
/// Gives a view that already has its `Control` the same dip, click and grey.
View WithFeedback(const View& control);

/// Changes the face of a raised button.
void SetTone(Button& button, Tone tone);

/// Greys a button that can still be pressed, to learn why it will not do.
View Greyable(const View& button, Ref<CanvasGroup>& grayscale);

}  // namespace redoubt
