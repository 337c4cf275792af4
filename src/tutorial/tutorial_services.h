#pragma once

namespace redoubt {

/// Makes `Tutorial()` speak for whichever `TutorialManager` lives; a reload brings a new one.
void ConnectTutorial();

}  // namespace redoubt
