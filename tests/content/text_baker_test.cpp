/*
 * Runs the text baker as a separate program on small tables and compares the French result, or
 * expects the bake to fail.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/application.h"
#include "framework/utils/files.h"
#include "support/temporary_folder.h"

namespace redoubt {
namespace {

using namespace std::string_literals;

/// The French table, or nothing when the bake fails.
std::optional<std::string> Bake(std::string_view english, std::string_view french) {
    // Must live until the result is read.
    const TemporaryFolder temporary;
    const std::string folder = temporary.Path();
    StaticUtils::WriteTextFile(folder + "/English/one.txt", "# A comment\nb = Wave {0}\\nof {1:N0}\n", true);
    StaticUtils::WriteTextFile(folder + "/English/two.txt", english, true);
    StaticUtils::WriteTextFile(folder + "/French/one.txt", french, true);
    const std::string baker = Application::PackagedFolder().parent_path() / "redoubt-bake-text";
    // A non-zero exit status counts as a refusal.
    if (std::system(fmt::format("'{0}' '{1}' '{1}/out' 2>/dev/null", baker, folder).c_str()) != 0) return std::nullopt;
    return StaticUtils::ReadTextFile(folder + "/out/French.txt", true);
}

TEST(TextBaker, FillsGapsWithEnglishAndRefusesWhatWouldFailInTheGame) {
    // The value of a keeps its second equals sign and fills the French gap; b may reorder its
    // placeholders.
    EXPECT_EQ(Bake("a = x = y", "b = {1:N0}\\n{0}"), "x = y\0{1:N0}\n{0}\0"s);

    struct Case {
        const char *english, *french;
    };
    // In order: a key repeated across files, an empty value, a missing equals sign, a lost
    // placeholder, and a key unknown to English.
    for (const auto [english, french] :
         {Case{"b = again", ""}, {"a =", ""}, {"no equals sign", ""}, {"", "b = Vague {0}"}, {"", "c = inconnu"}}) {
        EXPECT_EQ(Bake(english, french), std::nullopt) << english << french;
    }
}

}  // namespace
}  // namespace redoubt
