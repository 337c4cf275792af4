/*
 * Passes each request on to the player's statistic model and decides when it is written. Adding
 * progress or paid gold saves at once, while the victory totals change in memory alone.
 */
#include "player/controllers/statistic_controller.h"

#include "engine/core/numbers.h"
#include "player/models/statistic_model.h"

namespace redoubt {

namespace {

StatisticModel& Model() {
    return GetPlayerModel<StatisticModel>();
}

}  // namespace

void StatisticController::AddStatistic(StatisticType type, int value) {
    Model().AddProgress(type, value);
    Model().Save();
}

GoldUse StatisticController::GetGoldUse(std::int64_t amount) {
    return Model().GetGoldUse(amount);
}

void StatisticController::AddGoldPaid(std::int64_t amount) {
    Model().AddGoldPaid(amount);
    Model().Save();
}

void StatisticController::RecordVictoryNormalModel(std::int64_t totalGold, int victories) {
    // The victory count changes only here. The gold goes through the method below, which can also
    // be called by itself to add gold without counting a victory.
    Model().amountVictoryNormalModel = WrappingAdd(Model().amountVictoryNormalModel, victories);
    RecordGoldVictoryNormalModel(totalGold);
}

void StatisticController::RecordGoldVictoryNormalModel(std::int64_t totalGold) {
    Model().totalGoldVictoryNormalNormal = WrappingAdd(Model().totalGoldVictoryNormalNormal, totalGold);
}

}  // namespace redoubt
