/*
 * Reads and writes the desktop's clipboard where there is one, and a text of its own where there
 * is none.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/core/global.h"

namespace redoubt {
namespace {

Global<std::string> ownText;

bool HasDesktop() {
    // The driver is null until SDL's video has started.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

std::string Clipboard::Text() {
    if (!HasDesktop()) return *ownText;
    // SDL's string must be freed by the caller; it is copied into the result before the pointer
    // lets go.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

void Clipboard::SetText(const std::string& text) {
    *ownText = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

}  // namespace redoubt
