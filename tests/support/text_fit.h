#pragma once

#include <string>

namespace redoubt {

class Text;

/// Why a shown label cannot be read whole, or nothing: its lines do not fit its box even at their smallest, a word is
/// broken where it allows no break, a mask, a list's window or the screen cuts them, or a layout had no room for the
/// box that holds them, which then sticks out of its card or panel. A list's window may cut along the way that it
/// scrolls.
std::string WhyCut(const Text& label);

}  // namespace redoubt
