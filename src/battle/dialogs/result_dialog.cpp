/*
 * Lays out the common frame of the victory and defeat dialogs and picks the title, emblem, rays
 * and sound from the outcome. Callers pass in the parts that differ and bind their own labels
 * within them.
 */
#include "battle/dialogs/result_dialog.h"

#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"

namespace redoubt {

View ResultDialog(Outcome outcome, const Views& summary, const Views& details, const View& buttons) {
    const bool won = outcome == Outcome::Victory;
    const View emblem = Stack(Rays(560, won ? Theme::gold : Theme::bad.WithAlpha(0.5f)),
                              Picture(won ? "ui/picture/victory" : "ui/picture/defeat"))
                            .Size(500, 282);
    const View left = Column(Gap::Tiny, emblem, summary).Pack(Justify::Center);
    // Without details the summary column is the whole body and the dialog is 860 wide. With them
    // the summary is held to 520, the details take the rest, and the dialog widens to 1360.
    const View body = details.empty() ? left : Row(Gap::Large, left.Width(520), Column(Gap::Small, details).Grow());
    return Dialog(won ? "uitext_victory_title" : "uitext_defeat_title", Column(Gap::Large, body, buttons),
                  {.width = details.empty() ? 860.f : 1360.f, .closeButton = false})
        .Then([won](Node&) { AudioController::PlaySound(won ? AudioKey::victory : AudioKey::defeat); });
}

View WavesCleared() {
    // The 0 holds the parameter's place until the caller sets the real number.
    return Label("uitext_waves_cleared", TextStyle::Heading, {0});
}

}  // namespace redoubt
