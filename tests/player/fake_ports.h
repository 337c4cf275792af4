/*
 * In-memory doubles for the ports through which player code reaches analytics, dialogs, the game
 * server and a running battle. The fixture connects them at every engine start and updates its
 * pointers, so a test must not keep its own pointer across a Restart. Tests steer the answers by
 * setting public fields and read what was sent from the same objects.
 */
#pragma once

#include "engine/core/enum_names.h"
#include "player/ports/analytics.h"
#include "player/ports/dialogs.h"
#include "player/ports/game_server.h"
#include "player/ports/running_battle.h"

#include <fmt/format.h>
#include <map>

namespace redoubt {

/// Writes down, in short, what it is told.
struct RecordedAnalytics : AnalyticsPort {
    // All kinds of event share one list, so a test can also check the order between them, such as
    // a mission event before its payment.
    std::vector<std::string> events;

    // Gives text like "machine_gun_01 damage 3". The overrides are noexcept, so an exception while
    // formatting would end the whole test program.
    void LogEventAchievement(ObjectIndex index, UpgradeType stat, int level, const std::string&) noexcept override {
        events.push_back(fmt::format("{} {} {}", EnumName(index), EnumName(stat), level));
    }
    void LogEventAchievement(ObjectIndex index, UpgradeType, const std::string&) noexcept override {
        events.push_back("unlock " + EnumName(index));
    }
    // The card's index is left out, so two cards reaching the same level give equal entries.
    void LogEventAchievement(SkillCardIndex, int level, const std::string&) noexcept override {
        events.push_back(fmt::format("card {}", level));
    }
    void LogEventAchievement(MissionCategoryType, MissionType mission, const std::string&) noexcept override {
        events.push_back(EnumName(mission));
    }
    // A free daily mission payment of 10 reads "DailyMission +10 free".
    void LogEventMoney(const MoneyEvent& event) noexcept override {
        events.push_back(fmt::format("{} +{} {}", event.reason, event.delta, event.isFree ? "free" : "paid"));
    }
    // Free and paid amounts are written separately, so a test can see how a price was split
    // between them.
    void LogEventMoneyUse(const MoneyUseEvent& event) noexcept override {
        events.push_back(
            fmt::format("{} {} -{} free -{} paid", event.reason, event.reasonDetail, event.freeUse, event.paidUse));
    }
    void LogEventResource(const ResourceEvent& event) noexcept override {
        events.push_back(fmt::format("{} +{}", EnumName(event.ability), event.delta));
    }
    void LogEventPurchase(float priceUSD, const std::string&) noexcept override {
        events.push_back(fmt::format("purchase ${}", priceUSD));
    }
    void LogIAP(const PurchaseAttribution& sale) noexcept override {
        events.push_back(
            fmt::format("attribution {} paid {} bought {}", sale.productId, sale.paidTotal, sale.iapBought));
    }
    void LogEventSaleHistory(const ShopConfigItem&, float priceUSD, bool isFirst,
                             const std::string&) noexcept override {
        events.push_back(fmt::format("{} ${}", isFirst ? "first sale" : "sale", priceUSD));
    }
};

/// Leaves each notice open, for the test to confirm.
struct RecordedDialogs : PlayerDialogsPort {
    std::vector<Notice> notices;
    // One inner list per dialog, which tells two rewards in one dialog from two dialogs with one
    // each.
    std::vector<std::vector<ObjectReceviedReward>> rewards;
    std::vector<std::string> toasts;
    bool isDailyRewardOpen = false;
    bool isLoading = false;

    void ShowOk(Notice notice) override { notices.push_back(std::move(notice)); }
    void ShowReceviedReward(std::vector<ObjectReceviedReward> shown) override { rewards.push_back(std::move(shown)); }
    void OpenDailyReward() override { isDailyRewardOpen = true; }
    void DisplayToast(const std::string& key) override { toasts.push_back(key); }
    void EnableLoading() override { isLoading = true; }
    // The flag drops before the base class receives onHidden, so a callback run from there already
    // sees loading as finished. Without the base call the callback would be lost.
    void DisableLoading(std::function<void()> onHidden) override {
        isLoading = false;
        PlayerDialogsPort::DisableLoading(std::move(onHidden));
    }
};

/// Answers each request in the next frame.
struct FakeServer : OfflineGameServer {
    // Off by default, so a test that expects uploads has to turn it on first.
    bool isLoggedIn = false;
    bool isReachable = true;
    // Copied into the answer when a request is made, so a later change affects only later
    // requests. isReachable is read a frame later and still decides requests under way.
    ServerAPIResponseStatus status = ServerAPIResponseStatus::success;
    int round = 7;
    OrderedMap<std::string, std::string> models;
    OrderedMap<std::string, std::int64_t> currencies;
    std::vector<std::int64_t> scores;
    std::vector<std::string> nicknames;

    bool IsLoggedIn() const override { return isLoggedIn; }
    std::string UID() const override { return "user-1"; }
    // The data is stored before the answer is due, so it can be inspected even when the request
    // then fails. Each upload replaces the previous one, while scores and nicknames pile up.
    Task<ServerAPIResponseStatus> UploadPlayerData(OrderedMap<std::string, std::string> sent) override {
        models = std::move(sent);
        return Answer(status);
    }
    Task<ServerAPIResponseStatus> SaveCurrency(OrderedMap<std::string, std::int64_t> sent) override {
        currencies = std::move(sent);
        // Does not follow status: saving currency fails only when the server is unreachable.
        return Answer(ServerAPIResponseStatus::success);
    }
    Task<ServerAPIResponseStatus> PostToLeaderboard(LeaderboardType, LeaderboardItemExtraData,
                                                    std::int64_t score) override {
        scores.push_back(score);
        return Answer(status);
    }
    Task<ServerAPIResponseStatus> PostToUserData(LeaderboardType, LeaderboardItemExtraData data) override {
        // A post without a nickname is recorded as an empty string, so the list still has one
        // entry per post.
        nicknames.push_back(data.nickname.value_or(""));
        return Answer(status);
    }
    Task<std::optional<LeaderboardInfo>> GetLeaderboardInfo(LeaderboardType) override {
        // A negative round stands for a server that responds without any leaderboard info.
        return Answer(round < 0 ? std::nullopt : std::optional(LeaderboardInfo{.round = round}));
    }

    // Takes the answer by value because the coroutine outlives the call that started it. The
    // one-frame wait gives tests a gap in which to change state during a request, and the
    // exception surfaces where the task's result is taken. The server must still exist when the
    // frame comes.
    template <class T>
    Task<T> Answer(T answer) {
        co_await NextFrame();
        if (!isReachable) throw std::runtime_error("no connection");
        co_return answer;
    }
};

struct FakeBattle : RunningBattlePort {
    bool isRandomMode = false;
    // A map keeps its elements in place when others are added, so pointers handed out by
    // GetItemAbility stay valid.
    std::map<AbilityIndex, Observable<EncryptInt>> stock;
    int itemsUsed = 0;

    Observable<EncryptInt>* GetItemAbility(AbilityIndex ability) override {
        // Creates the count at 0 on first use and returns the same one afterwards, so changes made
        // through the pointer last. Outside random mode there is no battle stock, hence null.
        return isRandomMode ? &stock.try_emplace(ability, EncryptInt(0)).first->second : nullptr;
    }
    void AddAbilityUsed(AbilityIndex, int count) override { itemsUsed += count; }
};

}  // namespace redoubt
