#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <variant>

#include "config/enums/modes.h"
#include "engine/core/ordered_map.h"

namespace redoubt {

/// An event's parameters, in sending order.
using EventParameters = OrderedMap<std::string, std::variant<std::string, std::int64_t, double>>;

/// How a battle ended or was left.
BOOST_DEFINE_ENUM_CLASS(ResultPlayContentType, Clear, Restart, Exit, Draw, Lose)

struct PlayEndEvent {
    GameModeType gameMode{};
    ResultPlayContentType play_result{};
    int stageOrMap = 0;
    int wave = 0;
    int bestStageCategory = 0;
    bool isReplay = false;
    int achieveScore = 0;
    int starEarned = 0;  ///< -1 leaves it out.
    std::int64_t crystalEarned = 0;
    int playTimeSeconds = 0;
    int relay = 0;  ///< Revives, bought or granted.
    LeaderboardType leaderboardType{};
    std::string logID{};
};

/// Amounts by the name of what is granted.
using RewardAmounts = OrderedMap<std::string, double>;

/// What came of one occasion for an ad.
struct AdvertisementLog {
    static constexpr double MICRO_NUMBER = 0.000001;

    void AdSkip(std::string type);
    void AdFail(std::string type, std::string network, std::string unitId, std::string code, std::string info);
    void AdPaid(std::string type, std::string network, std::string unitId, std::int64_t revenueMicros);
    void SetReward(const RewardAmounts& rewards);

    std::string tag, adType, adNetwork, adUnitId;
    double adRevenue = 0;
    std::string reward, errorCode, errorInfo;
};

}  // namespace redoubt
