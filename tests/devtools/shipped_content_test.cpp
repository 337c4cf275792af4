/*
 * Runs the spawn validation on the packaged config for each game mode and expects no error; the
 * second loop serves the failure message, as it prints the lines of a faulty stage.
 */
#include <gmock/gmock.h>

#include "config/loaded_config.h"
#include "devtools/validator/spawn_checks.h"
#include "devtools/validator/validation_report.h"
#include "engine/core/enum_names.h"
#include "support/driver.h"

namespace redoubt {
namespace {

TEST(ShippedContent, GivesNoFinding) {
    Driver driver;
    LoadPackagedConfig();
    ValidationReport report;
    for (GameModeType mode : enumValues<GameModeType>) EXPECT_FALSE(IsErrorDataEnemySpawn(mode, report));
    for (const LogValidateObj& stage : report.errors) EXPECT_THAT(stage.strs, testing::IsEmpty());
}

}  // namespace
}  // namespace redoubt
