#pragma once

#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "score.h"

namespace redoubt {

using Words = std::span<const std::string>;

// Each of these throws for a word of another form.

double ReadNumber(std::string_view word);
/// A number, or the frequency of a note such as A4, F#3 or Bb2.
double ReadHertz(std::string_view word);
/// "440", "880>110" or "880>110@0.05".
Slide ReadSlide(std::string_view word);

/// The entry of a table of names.
template <class Table>
auto& Named(Table& table, const std::string& name, std::string_view kind) {
    const auto entry = table.find(name);
    if (entry == table.end()) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    return entry->second;
}

}  // namespace redoubt
