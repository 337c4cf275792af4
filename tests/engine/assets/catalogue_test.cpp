/*
 * Checks that assets are found by key alone, that a missing sprite is reported sparingly, and that
 * images survive encoding.
 */
#include "engine/assets/catalogue.h"

#include <gmock/gmock.h>

#include "engine/assets/bitmap.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

namespace redoubt {
namespace {

TEST(Catalogue, AKeyIsNeverAPath) {
    // The next two lines name this same file, so they fail for their form and not for its absence.
    EXPECT_TRUE(Catalogue::FindText("art/index.txt"));
    EXPECT_FALSE(Catalogue::FindText("../data/art/index.txt"));
    EXPECT_FALSE(Catalogue::FindText((Application::PackagedFolder() / "art/index.txt").string()));
}

TEST(Catalogue, AMissingSpriteIsReportedOnceAndStandsOut) {
    Engine engine;
    std::vector<std::string> errors;
    Log::Listen([&](Log::Level, std::string_view line) { errors.emplace_back(line); });
    EXPECT_FALSE(Sprite::Find("no/such"));
    EXPECT_TRUE(Sprite("no/such"));
    EXPECT_TRUE(Sprite("no/such"));
    // Three lookups of one missing key leave a single message.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("no/such")));
}

TEST(Bitmap, SurvivesAPngAndRefusesABrokenOne) {
    Bitmap bitmap({3, 2}, {10, 20, 30, 255});
    // The half-transparent pixel must return with its colour unscaled by alpha.
    bitmap.At(2, 0) = {200, 100, 50, 128};
    const std::vector<std::uint8_t> png = EncodePng(bitmap);
    EXPECT_EQ(DecodeImage(png).value().pixels, bitmap.pixels);
    EXPECT_FALSE(DecodeImage(std::span(png).first(png.size() / 2)));
    EXPECT_FALSE(DecodeImage({}));
}

}  // namespace
}  // namespace redoubt
