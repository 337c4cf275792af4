#pragma once

#include "engine/core/observable.h"
#include "engine/core/port.h"
#include "engine/platform/system_language.h"

namespace redoubt {

/// The language that the player has chosen and saved, which every label follows. Switch the texts first, then the
/// choice: a label shows the texts that are loaded when the choice changes.
class ChosenLanguagePort {
public:
    virtual ~ChosenLanguagePort() = default;
    virtual const Observable<SystemLanguage>& language() const = 0;
};

/// Unconnected, as in the editor, nothing is ever chosen, and labels keep to the texts that were first loaded.
const Observable<SystemLanguage>& ChosenLanguage();

}  // namespace redoubt
