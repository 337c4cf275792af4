#pragma once

#include <map>
#include <string>
#include <string_view>

namespace redoubt::baker {

/// The texts of one language, by key.
using Texts = std::map<std::string, std::string>;

/// Adds the lines `key = text` of one source file, in which `\n` is a line break and `#` begins a comment line.
/// Throws, naming the line, for a malformed one, an empty text or a key that is already there.
void ReadTexts(std::string_view source, const std::string& fileName, Texts& texts);

/// The English texts with those that are translated replaced. Throws for a translation whose key is not an English
/// one, or whose placeholders differ.
Texts Translate(const Texts& english, const Texts& translated, const std::string& language);

/// The packaged tables: each entry ends with a NUL.
std::string KeyTable(const Texts& texts);
std::string TextTable(const Texts& texts);

}  // namespace redoubt::baker
