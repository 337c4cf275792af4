/*
 * Parses `key = text` sources into a map, checks a translation against English and joins the
 * result into NUL-terminated tables. KeyTable and TextTable hold no index: they match only because
 * both walk a sorted map with the same keys, which Translate guarantees by starting from the
 * English map and adding none.
 */
#include "text_tables.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "engine/core/text_tools.h"

namespace redoubt::baker {
namespace {

/// What stands between braces, such as "0" and "1:N0".
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    // Stepping by two passes both braces of an escaped "{{". "{0} of {1:N0}" gives "0" and "1:N0";
    // as a set, it ignores order and repeats, but "1" and "1:N0" differ.
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 2)) {
        if (text.substr(open).starts_with("{{")) continue;
        found.insert(text.substr(open + 1, text.find('}', open) - open - 1));
    }
    return found;
}

}  // namespace

void ReadTexts(std::string_view source, const std::string& fileName, Texts& texts) {
    int lineNumber = 0;
    for (const std::string& rawLine : SplitLines(WithoutByteOrderMark(source))) {
        ++lineNumber;
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;

        const auto fail = [&](std::string_view why) {
            throw std::runtime_error(fmt::format("{}:{}: error: {}", fileName, lineNumber, why));
        };
        const auto equals = line.find('=');
        if (equals == line.npos) fail("expected `key = text`");
        // The first `=` splits the line, so a text may hold more of them.
        const std::string key(Trim(line.substr(0, equals)));
        const std::string text = ReplaceAll(Trim(line.substr(equals + 1)), "\\n", "\n");
        // A NUL inside an entry would split it in two in the packaged table and shift all that
        // follow.
        if (key.empty() || text.empty() || line.find('\0') != line.npos) fail("expected `key = text`");
        if (!texts.emplace(key, text).second) fail("the key " + key + " is repeated");
    }
}

Texts Translate(const Texts& english, const Texts& translated, const std::string& language) {
    Texts merged = english;
    for (const auto& [key, text] : translated) {
        const auto fail = [&](std::string_view why) {
            throw std::runtime_error(fmt::format("{}: error: {} {}", language, key, why));
        };
        const auto entry = merged.find(key);
        if (entry == merged.end()) fail("is not an English key");
        if (Placeholders(text) != Placeholders(entry->second)) fail("has other placeholders than in English");
        // Keys that the translation lacks keep their English text from the copy.
        entry->second = text;
    }
    return merged;
}

std::string KeyTable(const Texts& texts) {
    std::string table;
    // Keys "a" and "b" become the four bytes a, NUL, b, NUL.
    for (const auto& [key, text] : texts) table += key + '\0';
    return table;
}

std::string TextTable(const Texts& texts) {
    std::string table;
    for (const auto& [key, text] : texts) table += text + '\0';
    return table;
}

}  // namespace redoubt::baker
