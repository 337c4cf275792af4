#include "framework/utils/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/text_tools.h"
#include "engine/core/utf16.h"
#include "framework/stream/binary_io.h"
#include "framework/utils/parsing.h"

namespace redoubt::StaticUtils {
namespace {

/// Major, minor, build and revision; -1 for one that is missing.
std::array<std::int64_t, 4> ParseVersion(std::string_view text) {
    std::array<std::int64_t, 4> numbers{-1, -1, -1, -1};
    const std::vector<std::string> pieces = SplitText(text, '.');
    if (pieces.size() < 2 || pieces.size() > numbers.size() || text.find('-') != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
    }
    std::ranges::transform(pieces, numbers.begin(), StringToInt);
    return numbers;
}

template <class Units>
Units Xor(Units units, const auto& key) {
    // The key of a save comes from the file itself.
    if (key.empty()) throw DataError("the scrambling key is empty");
    for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= key[i % key.size()];
    return units;
}

}  // namespace

int CompareVersion(std::string_view strVer1, std::string_view strVer2) {
    const auto order = ParseVersion(strVer1) <=> ParseVersion(strVer2);
    return (order > 0) - (order < 0);
}

std::string IncreaseVersion(std::string_view verStr, VersionComponent component) {
    const auto [major, minor, build, revision] = ParseVersion(verStr);
    if (component == VersionComponent::Major) return fmt::format("{}.0.0", major + 1);
    if (component == VersionComponent::Minor) return fmt::format("{}.{}.0", major, minor + 1);
    const std::int64_t newBuild = component == VersionComponent::Build ? build + 1 : build;
    if (newBuild < 0) throw std::invalid_argument(fmt::format("the version \"{}\" has no build number", verStr));
    return fmt::format("{}.{}.{}", major, minor, newBuild);
}

std::string XorString(std::string_view str, std::string_view key) {
    return ToUtf8(Xor(ToUtf16(str), ToUtf16(key)));
}

Bytes XorByteArray(ByteSpan arr, ByteSpan key) {
    return Xor(Bytes(arr.begin(), arr.end()), key);
}

std::string RandomAnUID(int length, bool hasNumber, bool hasLowercase, bool hasUppercase) {
    std::string alphabet;
    if (hasNumber) alphabet += "0123456789";
    if (hasLowercase) alphabet += "abcdefghijklmnopqrstuvwxyz";
    if (hasUppercase) alphabet += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string uid;
    for (int i = 0; i < length; ++i) uid += Random::Shared().Pick(alphabet);
    return uid;
}

Bytes RandomAByteArray(int length) {
    Bytes bytes(std::max(length, 0));
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(Random::Shared().Range(0, 256));
    return bytes;
}

}  // namespace redoubt::StaticUtils
