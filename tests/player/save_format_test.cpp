/*
 * Pins the stored bytes of the player models, version by version, to samples written by hand, and
 * checks that files, cloud copy and blob carry them without loss. The layouts table drives this:
 * each entry pairs the bytes that a version adds with JSON for the same fields, ModelBytes() joins
 * them into a whole model, and Parse() and BytesOf() run the shared versioned code over it in
 * either direction. The SaveFiles tests use a game with a folder on disk, and also check how a
 * load fills gaps.
 */
#include "config/config_manager.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/shop_configs.h"
#include "engine/net/crypto.h"
#include "engine/platform/application.h"
#include "framework/stream/binary_stream.h"
#include "framework/utils/files.h"
#include "framework/utils/text.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/models/mission_model.h"
#include "player/models/setting_model.h"
#include "player/models/shop_model.h"
#include "player/models/skill_card_model.h"
#include "player/models/tower_model.h"
#include "player/models/tutorial_model.h"
#include "player/player_fixture.h"

namespace redoubt {
namespace {

using Long = std::int64_t;
using testing::ElementsAre, testing::Pair;

// Seconds from the start of 1970 to 1970-01-02T00:00:00Z. As a Long, it and its multiples are
// written as eight bytes.
constexpr Long day2 = 86'400;

/// Stored bytes, spelled out by hand: each value goes in as its own type.
template <class... Values>
Bytes Raw(Values... values) {
    // The argument's type picks the width: an int such as 4 takes four bytes, Long{2} and 7.5 take
    // eight, 0.5f takes four. A literal of the wrong type in the table therefore shifts whatever
    // follows it.
    BinaryWriter writer;
    const auto write = [&]<class T>(T value) {
        if constexpr (std::same_as<T, const char*>) {
            // A literal arrives as const char* because the arguments are taken by value. Stored
            // strings are XOR-ed with a fixed key before they are written.
            writer.WriteString(StaticUtils::XorString(value, FileStreamConst::xorEncryptionKey));
        } else if constexpr (std::same_as<T, Bytes>) {
            // No length goes in front, so runs of bytes can be joined; a caller that needs a
            // length passes it as an int before them.
            writer.WriteBytes(value);
        } else if constexpr (std::same_as<T, bool>) {
            writer.Write<std::uint8_t>(value);
        } else {
            writer.Write(value);
        }
    };
    (write(values), ...);
    return writer.bytes;
}

/// What a version appends to the one before it, and what those bytes mean.
struct Addition {
    // In layouts these lack the model's version word, which ModelBytes() puts in front; in
    // oldRecords they include it.
    Bytes bytes;
    // Names just the fields that these bytes set, so in layouts it is laid over the JSON of the
    // versions before.
    const char* json;
};

struct Layout {
    const char* model;
    // The entry at index i is version i + 1, so a new version goes at the end.
    std::vector<Addition> versions;
};

// clang-format off
/// Every model in its order, with every field set. A list of records begins with their version and their count.
const std::vector<Layout> layouts = {
    {"TowerModel", {
        {Raw(2, 1, 4, true, 1, 2, 3, 4),
         R"({"dTowerItems":{"cannon_01":{"isUnlockRx":true,"lvDamageRx":1,"lvRangeRx":2,"lvFireRateRx":3,
                                         "lvDamageAirRx":4}}})"}}},
    {"AbilityModel", {
        {Raw(1, 1, 1, 2, 3, 4, 5),
         R"({"abilityTeleport":{"levelDurationRx":1},"abilityMine":{"lvDamageRx":2,"lvRangeRx":3},
             "abilityEmpBombCount":4,"abilityGasCount":5})"},
        {Raw(6, 7, 8, 9, 10),
         R"({"abilityHammerCount":6,"abilityFirewallCount":7,"abilityFreezeCount":8,"abilityChangeTowerCount":9,
             "abilityHeroCount":10})"},
        {Raw(11), R"({"abilityMoveTowerCount":11})"},
        {Raw(12), R"({"abilityBarricadeCount":12})"},
        {Raw(13, 14), R"({"abilityBalloonCount":13,"abilityTempestCount":14})"},
        {Raw(1, 15, 16), R"({"abilitySonicStrike":{"lvDamageRx":15,"lvRangeRx":16}})"}}},
    {"CurrencyModel", {{Raw(Long{5'000'000'000}), R"({"currencyGold":5000000000})"}}},
    {"StageModel", {
        {Raw(2, 1, 3, 1, 2, 0, 4),
         R"({"lStage":[{"amountStar":3,"timeVictoryWithStar":[{"timePlay":0},{"timePlay":4}]}]})"},
        {Raw(1, 1, 2, 40, 1, 1, 3, 5, 9),
         R"({"recordHighestWaveInfinites":[{"leaderboardType":2,"waveHigh":40,"roundLeaderboard":9,
                                            "recordAbilities":[{"abilityType":"gas","countUsed":5}]}]})"},
        {Raw(17), R"({"waveRandomModeComplete":17})"},
        {Raw(1, 1, 6, 2, 7, 8), R"({"lStageRandom":[{"stage":6,"lStageLogged":[7,8]}]})"}}},
    {"SettingModel", {
        {Raw(10, 0.5f, 0.25f, true, true, false, true),
         R"({"language":"English","musicVolume":0.5,"soundVolume":0.25,"isCompleteTutorial":true,
             "isReviewShowed":true,"notice":false})"},
        {Raw(true), R"({"isCompleteTutorialGameplay":true})"},
        {Raw("Zoë"), R"({"nickName":"Zoë"})"},
        {Raw(true), R"({"isChangeNameFirstTime":true})"},
        {Raw(true), R"({"needToLogin":true})"},
        {Raw(false), R"({"isFirstTimePlay":false})"},
        {Raw(-19), R"({"lastLoginStatus":"deleted_user"})"},
        {Raw("u1"), R"({"UID":"u1"})"},
        {Raw(true), R"({"storedFlagV9":true})"},
        {Raw(false), R"({"isEnableVfxRx":false})"}}},
    {"ShopModel", {
        {Raw(1, 1, "a", 2, day2),
         R"({"shopDailyItems":[{"index":"a","amountCanBuy":2,"lastTimeBuy":"1970-01-02T00:00:00Z"}]})"},
        {Raw(2, 1, "b", day2, 2 * day2, 3),
         R"({"storedRecordsV2":[{"storedId":"b","storedDateRx":"1970-01-02T00:00:00Z",
                                 "storedDate":"1970-01-03T00:00:00Z","storedCount":3}]})"},
        {Raw(1, 1, "c", day2, 4, 1, 1, "d", day2, 5),
         R"({"shopCashItems":[{"productId":"c","timeLastPurchase":"1970-01-02T00:00:00Z","buyCount":4}],
             "shopGoldItems":[{"index":"d","timeLastPurchase":"1970-01-02T00:00:00Z","buyCount":5}]})"},
        {Raw(1, 1, "e", day2, 6, 1, 1, 7, 8, 1, 9),
         R"({"shopAccountSpecialDailyItems":[{"index":"e","timeLastPurchase":"1970-01-02T00:00:00Z","buyedCount":6,
             "shopDetailAccountSpecialDailyItem":[{"buyTimes":7,"maxDaysCanRecevie":8,"dayRecevieds":[9]}]}]})"},
        {Raw(day2, 2 * day2), R"({"firstPurchase":"1970-01-02T00:00:00Z","lastPurchase":"1970-01-03T00:00:00Z"})"}}},
    {"MissionModel", {
        {Raw(1, 1, 7, 30, true, false),
         R"({"dailyMissions":[{"type":"defeat_enemy","progress":30,"isClaimed":true}]})"},
        {Raw(1, 1, "w5", true), R"({"randomModeMissions":[{"indexMission":"w5","isClaimedFree":true}]})"},
        {Raw(1, 1, 2, false, true, day2),
         R"({"dailyRewardModels":[{"day":2,"isClaimedAds":true,"dayReceviedReward":"1970-01-02T00:00:00Z"}]})"}}},
    {"TimeModel", {
        {Raw(day2, 2 * day2, 3 * day2),
         R"({"nextDayReset":"1970-01-02T00:00:00Z","nextWeekReset":"1970-01-03T00:00:00Z",
             "nextMonthReset":"1970-01-04T00:00:00Z"})"},
        {Raw(4 * day2), R"({"nextMinuteReset":"1970-01-05T00:00:00Z"})"},
        {Raw(Long{90}), R"({"cheatMinuteRx":90})"}}},
    {"BuffModel", {
        {Raw(1, 1, 1, 2, 3, 4),
         R"({"dicAdBuff":{"buff_combat_speed":{"count":2,"limitCount":3}},"combatSpeedCount":4})"}}},
    {"LeaderboardModel", {
        {Raw(2, 1, 1000, 12, 340, 5), R"({"lbRank":[{"type":1000,"myWave":12,"myCoin":340,"round":5}]})"}}},
    {"StatisticModel", {
        {Raw(1, Long{2}, 3, 4), R"({"playtimeSeconds":1,"goldUsed":2,"itemPurchased":3,"iapPurchased":4})"},
        {Raw(5, 6, 7.5), R"({"adWatched":5,"itemUsed":6,"iapPaid":7.5})"},
        {Raw(8, Long{9}), R"({"amountVictoryNormalModel":8,"totalGoldVictoryNormalNormal":9})"},
        {Raw(0.99, 11), R"({"iapPaidUSD":0.99,"loginDayCount":11})"},
        {Raw(day2, "1.2"), R"({"installDate":"1970-01-02T00:00:00Z","installVersion":"1.2"})"},
        {Raw(1, 12, 1, 3, 1, 8),
         R"({"normalStagePlayeds":[12],"infiniteModePlayeds":[3],"dailyMissionCompletedAndLoggeds":[8]})"},
        {Raw(Long{13}), R"({"goldPaidRx":13})"},
        {Raw(true), R"({"isRandomModePlayed":true})"}}},
    {"TutorialModel", {
        {Raw(false, true, 1, "FirstTitle", 1, 4, true, 1, 1, 6, true),
         R"({"isCompleteTutorialGameplay":true,"listTutorialLogged":["FirstTitle"],"listGameTipsLogged":[4],
             "isCompleteTutorialGameplayRandom":true,
             "dTutorialOtherBasicItems":{"skill_card":{"isCompleteTutorial":true}}})"}}},
    {"CheatModel", {
        {Raw(1, 1, 9,
             1, 1, 4, 1, 2, 3.f, 4.f, 5.f, 6.f,
             1, 1, 1, 2, 3.f,
             1, 1, 3, 1.f, 2.f, 2.f, 3.f, 4.f,
             1, 1, 1, 2, 3.f,
             1, 1, 38, 1.f, 2.f, 3.f, 4.f, 5.f, 6, 7, 8, 9, 10.0, 11.0, 12,
             1, 1, Long{2}, 3, 4, true, 2, 5, 6.f),
         R"({"stageModelItems":[{"stage":9,
             "turretModelItems":[{"turret":"cannon_01","posArrayX":1,"posArrayY":2,"remainFire":3,"remainHero":4,
                                  "remainChange":5,"rotation":6}],
             "obstacleModelItems":[{"posArrayX":1,"posArrayY":2,"remainHp":3}],
             "abilityModelItems":[{"abilityType":"gas","posX":1,"posY":2,"durationWaitActive":3,"remainWaitActive":4}],
             "groupEnemyModelItems":[{"indexGroup":1,"indexEnemy":2,"remainTimeSpawn":3}],
             "enemySpawns":[{"indexEnemy":"jeep","posX":1,"posY":2,"remainBurn":3,"remainActiveBurn":4,"remainHp":5,
                             "indexEnemyOnGroup":6,"numberLayer":7,"numberLine":8,"targetPointIdx":9,"maxHp":10,
                             "moveSpeed":11,"amountStar":12}],
             "otherModelItem":{"remainHpMainBase":1,"currency":2,"wave":3,"remainBuffAddGold":4,"isBuffPlusGold":true,
                               "speedUp":"speedX3","totalDieEnemy":5,"remainFreeze":6}}]})"}}},
    {"SkillCardModel", {
        {Raw(1, 1, 5, true, 2), R"({"dSkillCardItems":{"cannon_increase_attack":{"isUnlockRx":true,"lvRx":2}}})"}}},
    {"EventEndlessModel", {
        {Raw(2, 1, "s", 1, day2, 1, 1, "w", 3),
         R"({"itemClaims":[{"itemId":"s","amountCanBuyRx":1,"lastResetDate":"1970-01-02T00:00:00Z",
                            "dictDetail":{"w":{"amountBuyedRx":3}}}]})"}}},
    {"EventOfferModel", {
        {Raw(2, 1, "o", 1, day2, 1, 1, "w", 3),
         R"({"offerItems":[{"index":"o","amountCanBuyRx":1,"lastResetDate":"1970-01-02T00:00:00Z",
                            "dictDetail":{"w":{"amountBuyedRx":3}}}]})"}}},
};

/// Whole models that hold a record in its first version.
const std::pair<const char*, Addition> oldRecords[] = {
    {"TowerModel", {Raw(1, 1, 1, 4, true, 1, 2, 3),
        R"({"dTowerItems":{"cannon_01":{"isUnlockRx":true,"lvDamageRx":1,"lvRangeRx":2,"lvFireRateRx":3}}})"}},
    {"StageModel", {Raw(1, 1, 2, 3, 1), R"({"lStage":[{"amountStar":3},{"amountStar":1}]})"}},
    {"ShopModel", {Raw(2, -1, 0, 1, 1, "b", day2),
        R"({"storedRecordsV2":[{"storedId":"b","storedDateRx":"1970-01-02T00:00:00Z"}]})"}},
    {"LeaderboardModel", {Raw(1, 1, 1, 2, 12, 340), R"({"lbRank":[{"type":2,"myWave":12,"myCoin":340,"round":-1}]})"}},
    {"EventEndlessModel", {Raw(1, 1, 1, "s", 1, day2),
        R"({"itemClaims":[{"itemId":"s","amountCanBuyRx":1,"lastResetDate":"1970-01-02T00:00:00Z"}]})"}},
    {"EventOfferModel", {Raw(1, 1, 1, "o", 1, day2),
        R"({"offerItems":[{"index":"o","amountCanBuyRx":1,"lastResetDate":"1970-01-02T00:00:00Z"}]})"}},
};
// clang-format on

Bytes ModelBytes(const Layout& layout, std::size_t version) {
    // The version word, a four-byte int. SettingModel at version 3, for instance, becomes 3
    // followed by its first three additions: the basic settings, isCompleteTutorialGameplay and
    // the nickname.
    Bytes bytes = Raw(static_cast<int>(version));
    // In version 1 alone a flag stood between the version word and the first list, so it cannot be
    // part of an addition.
    if (std::string_view(layout.model) == "ShopModel" && version == 1) bytes = Raw(bytes, true);  // Dropped later.
    for (std::size_t i = 0; i < version; ++i) bytes = Raw(bytes, layout.versions[i].bytes);
    return bytes;
}

Bytes NewestBytes(const Layout& layout) {
    return ModelBytes(layout, layout.versions.size());
}

// The name must equal one in ModelKinds(), because the search result is dereferenced at once. The
// caller owns the model, which holds nothing from disk.
std::unique_ptr<BasePlayerModel> NewModel(std::string_view name) {
    return std::ranges::find(ModelKinds(), name, &ModelKind::name)->create();
}

// Reads a model's plain bytes, without the head, tail and XOR of a file. An unknown version leaves
// as an exception, before the check for leftover bytes.
std::unique_ptr<BasePlayerModel> Parse(std::string_view name, const Bytes& bytes) {
    auto model = NewModel(name);
    BinaryReader reader(bytes);
    FileStream_binaryReader stream(reader);
    ReadOrWriteVersioned(stream, *model);
    // Bytes left over would mean that the reader knows fewer fields than the sample holds, even if
    // those it did read match.
    EXPECT_EQ(reader.Remaining(), 0u);
    return model;
}

// Calls the same ReadOrWriteVersioned() as Parse(), but with a writing stream, and gives the model
// in its newest version.
Bytes BytesOf(BasePlayerModel& model) {
    BinaryWriter writer;
    FileStream_binaryWriter stream(writer);
    ReadOrWriteVersioned(stream, model);
    return writer.bytes;
}

// Both sides go through ModelToJson(), so fields that a version does not store must hold the same
// defaults as in a new model.
TEST(SaveFormat, EveryVersionOfEveryModelIsRead) {
    for (const Layout& layout : layouts) {
        // Lives across the version loop: each round adds one version's fields to those of the
        // rounds before, just as the bytes do.
        const auto expected = NewModel(layout.model);
        for (std::size_t version = 1; version <= layout.versions.size(); ++version) {
            SCOPED_TRACE(fmt::format("{} version {}", layout.model, version));
            PopulateModel(layout.versions[version - 1].json, *expected);
            EXPECT_EQ(ModelToJson(*Parse(layout.model, ModelBytes(layout, version))), ModelToJson(*expected));
        }
    }
    // These samples go to Parse() as they are. They cover records whose own version is 1, such as
    // a leaderboard record without a round, which then reads as -1.
    for (const auto& [name, stored] : oldRecords) {
        const auto expected = NewModel(name);
        PopulateModel(stored.json, *expected);
        EXPECT_EQ(ModelToJson(*Parse(name, stored.bytes)), ModelToJson(*expected));
    }
}

TEST(SaveFormat, AnUnknownVersionNamesItsClass) {
    using testing::StrEq, testing::ThrowsMessage;
    EXPECT_THAT([] { Parse("CurrencyModel", Raw(2)); },
                ThrowsMessage<InvalidModelVersion>(StrEq("model CurrencyModel has invalid version=2")));
    // The model's version 1 is accepted; the 0 after it is the version of the records in its list,
    // so TowerItem is named.
    EXPECT_THAT([] { Parse("TowerModel", Raw(1, 0, 1, 4)); },
                ThrowsMessage<InvalidModelVersion>(StrEq("model TowerItem has invalid version=0")));
}

using SaveFiles = PlayerTest;

// The copy starts as a new model, so a field that a format leaves out keeps its default there and
// shows up in the byte comparison wherever the sample holds another value.
TEST_F(SaveFiles, BothFileFormatsAndTheCloudCopyKeepEveryStoredField) {
    const PlayerModelFile_binary binary;
    const PlayerModelFile_json json;
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.model);
        const auto model = Parse(layout.model, NewestBytes(layout));
        for (const IPlayerModelFile* format : std::initializer_list<const IPlayerModelFile*>{&binary, &json}) {
            const auto copy = NewModel(layout.model);
            format->WriteModel("copy", *model);
            format->ReadModel("copy", *copy);
            EXPECT_EQ(BytesOf(*copy), NewestBytes(layout));
        }
        const auto copy = NewModel(layout.model);
        PopulateModel(ModelToJson(*model), *copy);
        EXPECT_EQ(BytesOf(*copy), NewestBytes(layout));
    }
}

TEST_F(SaveFiles, TheBodyIsXoredWithHeadAndTail) {
    // Version 1 and 7 gold, under the keys {0xF0} and {0x01, 0x02}.
    const Bytes body = {0xF0, 0xF2, 0xF1, 0xF2, 0xF6, 0xF2, 0xF1, 0xF2, 0xF1, 0xF2, 0xF1, 0xF2};
    // The file is head length, head, body length, body, tail length, tail. Each body byte is the
    // plain byte XOR-ed with head and tail, both repeated: 0x01 ^ 0xF0 ^ 0x01 = 0xF0 for the
    // version, then 0x00 ^ 0xF0 ^ 0x02 = 0xF2, and 0x07 ^ 0xF0 ^ 0x01 = 0xF6 for the gold at index
    // 4. The 12 is four bytes of version and eight of gold.
    StaticUtils::WriteBinaryFile("PlayerModels/CurrencyModel.bin", Raw(1, Bytes{0xF0}, 12, body, 2, Bytes{1, 2}));
    Restart();
    EXPECT_EQ(Gold(), 7);

    // Each save draws a new head and tail, so that an unchanged model still gives a new file.
    const auto saved = [] {
        // Adding nothing leaves the amount alone but still saves, which is what is wanted here.
        CurrencyController::AddCurrencyGold(0);
        return StaticUtils::ReadBinaryFile("PlayerModels/CurrencyModel.bin");
    };
    EXPECT_NE(saved(), saved());
    Restart();
    EXPECT_EQ(Gold(), 7);
}

// The blob is a version word for the model order, then the models' own bytes, all in Base64.
// Version 1 stops after SkillCardModel, the 14th in layouts; version 2 adds the two event models.
TEST_F(SaveFiles, TheBlobHoldsEveryModelInOrderAndItsFirstVersionLacksTheEvents) {
    const auto blob = [](int orderVersion, std::size_t models) {
        Bytes bytes = Raw(orderVersion);
        for (std::size_t i = 0; i < models; ++i) bytes = Raw(bytes, NewestBytes(layouts[i]));
        return ToBase64(bytes);
    };
    Manager().Decode(blob(2, 16));
    EXPECT_EQ(Manager().Encode(), blob(2, 16));
    // The 14 models are read and the two event models keep what the decode above gave them, so the
    // text written next is the full one again.
    Manager().Decode(blob(1, 14));
    EXPECT_EQ(Manager().Encode(), blob(2, 16));
    EXPECT_ANY_THROW(Manager().Decode(blob(3, 16)));

    // A text cut short in its last model changes neither the models before it nor their files.
    CurrencyController::SetCurrencyGold(3);
    const std::string before = Manager().Encode();
    // As a save draws new keys, equal bytes later show that the file was not written again, even
    // with the same content.
    const Bytes purse = StaticUtils::ReadBinaryFile("PlayerModels/CurrencyModel.bin");
    // The byte is removed before the text is encoded again, so the Base64 is well formed and
    // reading fails only at the last number of EventOfferModel.
    Bytes cut = FromBase64(blob(2, 16));
    cut.pop_back();
    EXPECT_ANY_THROW(Manager().Decode(ToBase64(cut)));
    EXPECT_EQ(Manager().Encode(), before);
    EXPECT_EQ(StaticUtils::ReadBinaryFile("PlayerModels/CurrencyModel.bin"), purse);

    Manager().Decode(blob(2, 16));
    Restart();
    EXPECT_EQ(Gold(), 5'000'000'000);
}

TEST_F(SaveFiles, LoadingCompletesAModelFromTheTablesAndKeepsWhatItHolds) {
    auto& shop = GetPlayerModel<ShopModel>();
    shop.shopDailyItems.front().amountCanBuy.Set(0);
    shop.Save();
    GetPlayerModel<MissionModel>().dailyRewardModels.front().isClaimed.Set(true);
    GetPlayerModel<MissionModel>().Save();
    GetPlayerModel<TutorialModel>().isCompleteTutorial.Set(true);
    GetPlayerModel<TutorialModel>().Save();

    // Stops short of the load, so that the rows added below are in the tables when the saves are
    // read.
    RestartUnloaded();
    auto& gems = ConfigManager::GetConfig<ShopConfig>().listConfigItems.emplace_back();
    gems.index = "gems_ad";
    gems.buy_limit = BuyLimit::daily;
    gems.buy_limit_count = 4;
    ConfigManager::GetConfig<DailyRewardConfig>().listConfigItems.emplace_back().day = 4;
    Load();

    std::vector<std::pair<std::string, int>> stock;
    for (const ShopDailyItem& item : GetPlayerModel<ShopModel>().shopDailyItems)
        stock.emplace_back(item.index, item.amountCanBuy.Get());
    // No day has passed, so gold_ad keeps its 0; gems_ad is new and gets its buy_limit_count of 4.
    EXPECT_THAT(stock, ElementsAre(Pair("gold_ad", 0), Pair("gems_ad", 4)));
    std::vector<std::pair<int, bool>> calendar;
    for (const DailyRewardModelItem& day : GetPlayerModel<MissionModel>().dailyRewardModels)
        calendar.emplace_back(day.day, day.isClaimed.Get());
    // Day 1 keeps its claim, days 2 and 3 were stored unclaimed, and day 4 comes from the new row.
    EXPECT_THAT(calendar, ElementsAre(Pair(1, true), Pair(2, false), Pair(3, false), Pair(4, false)));
    // The test set isCompleteTutorial alone; the load is expected to carry it over to this flag.
    EXPECT_TRUE(GetPlayerModel<TutorialModel>().isCompleteTutorialGameplay.Get());
}

// The machine gun entries are unlocked for a new player and the cannon ones are not, so erasing
// one of each shows that a missing entry gets its own starting state.
TEST_F(SaveFiles, ASaveThatLacksATurretOrCardGetsItAsANewPlayerWould) {
    auto& towers = GetPlayerModel<TowerModel>();
    towers.dTowerItems.erase(ObjectIndex::machine_gun_01);
    towers.dTowerItems.erase(ObjectIndex::cannon_01);
    towers.Save();
    auto& cards = GetPlayerModel<SkillCardModel>();
    cards.dSkillCardItems.erase(SkillCardIndex::machine_gun_increase_attack);
    cards.dSkillCardItems.erase(SkillCardIndex::cannon_increase_attack);
    cards.Save();
    Restart();
    EXPECT_TRUE(TowerController::IsUnlockTower(ObjectIndex::machine_gun_01));
    EXPECT_FALSE(TowerController::IsUnlockTower(ObjectIndex::cannon_01));
    EXPECT_TRUE(SkillCardController::IsSkillCardUnlockRx(SkillCardIndex::machine_gun_increase_attack).Get());
    EXPECT_FALSE(SkillCardController::IsSkillCardUnlockRx(SkillCardIndex::cannon_increase_attack).Get());
}

// The last case uses Unknown for a device language that the game lacks, which falls back to
// English.
TEST_F(SaveFiles, ANewPlayerSpeaksTheDevicesLanguageWhenTheGameHasIt) {
    using enum SystemLanguage;
    for (const auto [device, spoken] : {std::pair(French, French), {Korean, Korean}, {Unknown, English}}) {
        // Both the file and its good copy must go, or the load would bring back the stored
        // language.
        StaticUtils::DeleteFile("PlayerModels/SettingModel.bin");
        StaticUtils::DeleteFile("PlayerModels/Good/SettingModel.bin");
        RestartUnloaded();
        Application::Info().language = device;
        Load();
        EXPECT_EQ(GetPlayerModel<SettingModel>().language.Get(), spoken) << EnumName(device);
    }
}

}  // namespace
}  // namespace redoubt
