#pragma once

namespace redoubt {

/// Whether Unicode counts it as a mathematical, currency, modifier or other symbol.
bool IsSymbol(char32_t character);

}  // namespace redoubt
