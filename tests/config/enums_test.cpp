/*
 * Pins the numbers, names and translations of the game's enums. Files hold some of these numbers
 * and analytics receives fixed labels, so a changed enumerator can break data without a compile
 * error. The tests pick values from both sides of each rule, including ones that have no
 * counterpart. Several lookups answer those with none, zero or an empty string, but the item name
 * lookup throws.
 */
#include <gmock/gmock.h>

#include "config/enums/analytics_names.h"
#include "config/enums/shop.h"
#include "engine/core/enum_names.h"

namespace redoubt {
namespace {

// An enumerator inserted in the middle shifts those after it that have no explicit number, and
// stored numbers would then mean something else. New ones must leave these values as they are.
TEST(Enums, KeepTheNumbersThatFilesHold) {
    EXPECT_EQ(EnumNumber(ObjectIndex::soldier_01), 36);
    EXPECT_EQ(EnumNumber(ObjectIndex::random_box), 70);
    EXPECT_EQ(EnumName(ObjectIndex{109}), "settlement_object_04");
    EXPECT_EQ(EnumNumber(ObjectType::large_object), 22);
    EXPECT_EQ(EnumNumber(AbilityIndex::tetempest), 11);
    EXPECT_EQ(EnumNumber(UnlockConditionType::buy_upgrade_03), 20);
    EXPECT_EQ(EnumNumber(CategoryType::energy), 7);
}

TEST(Enums, ClassifyObjects) {
    using enum ObjectIndex;
    // The level is the tower's own number, so cannon_02 gives 2. Units that are not towers, and
    // none, give 0.
    for (auto [index, level] : {std::pair{none, 0}, {time_warping_01, 1}, {cannon_02, 2}, {radar_03, 3}, {tank_01, 0}})
        EXPECT_EQ(GetLevelTower(index), level);
    // Several tile codes can share an obstacle, as 506 and 526 do, so a tile code cannot be
    // recovered from the obstacle.
    for (auto [code, obstacle] : {std::pair{412, settlement_object_04},
                                  {506, crash_site_object_03_02},
                                  {526, crash_site_object_03_02},
                                  {403, none},
                                  {201, none}}) {
        EXPECT_EQ(GetObstacleFromTileType(code), obstacle) << code;
    }
    // Counts over the whole enum, so a new large obstacle changes the total and has to be added
    // here on purpose.
    EXPECT_EQ(std::ranges::count_if(enumValues<ObjectIndex>, IsBigObstacle), 22);
    EXPECT_FALSE(IsBigObstacle(crash_site_object_03));
    EXPECT_EQ(GetAllTurret().size(), 15u);
    EXPECT_EQ(GetAllAircraft().size(), 10u);
}

TEST(Enums, TranslateBetweenNumberings) {
    // Goes there and back for each ability, so one that is missing from either translation shows
    // up here.
    for (AbilityIndex ability : enumValues<AbilityIndex>) EXPECT_EQ(GetAbilityType(GetObjectIndex(ability)), ability);
    // The two numberings are one apart: condition 4 is card 5. Conditions that name a turret are
    // not cards, so they give none here and are translated to an object instead.
    EXPECT_EQ(GetSkillCardIndex(SkillCardUnlockConditionRequired{4}), SkillCardIndex{5});
    EXPECT_EQ(GetSkillCardIndex(SkillCardUnlockConditionRequired::cannon_03), SkillCardIndex::none);
    EXPECT_EQ(GetObjectIndex(SkillCardUnlockConditionRequired::cannon_03), ObjectIndex::cannon_03);
    EXPECT_EQ(GetSkillCardBuffTarger(ObjectIndex::hammer), SkillCardBuffTarget{11});
    EXPECT_EQ(GetSkillCardBuffTarger(ObjectIndex::radar_01), SkillCardBuffTarget::none);
    EXPECT_EQ(GetIndexCondition(UnlockConditionType::buy_radar_03), ObjectIndex::radar_03);
    EXPECT_EQ(GetIndexCondition(UnlockConditionType::buy_upgrade_01), ObjectIndex::none);
    EXPECT_EQ(GetEventIndex(BuyLimit::black_friday_reward), EventIndex{1});
}

TEST(Enums, ItemNamesAreExactAndLeaveOutTheSonicStrike) {
    EXPECT_EQ(GetAbilityType("tetempest"), AbilityIndex::tetempest);
    // Differs from the rules for unit lists in that a number such as "3" is not accepted as a
    // name.
    for (const char* name : {"sonic_strike", "Mine", "3", ""}) EXPECT_EQ(GetAbilityType(name), AbilityIndex::none);
    // Numbers that have no shop name, including those outside the enum, give an empty string and
    // do not throw.
    for (int number : {-1, 9, 12}) EXPECT_EQ(GetIndexShop(AbilityIndex{number}), "");
    EXPECT_EQ(GetNameItem("gold_ad"), NameItem::gold);
    EXPECT_ANY_THROW(GetNameItem("energy"));
}

TEST(Enums, NameThingsForAnalytics) {
    // The labels differ from the enum names: sniper is reported as Railgun, time_warping as EMP
    // and radar as Sensor. They have to be kept apart, since a label built from the enumerator
    // would split the reports.
    EXPECT_EQ(GetCategoryFirebaseLog(ObjectIndex::sniper_03), "Railgun Turret 3");
    EXPECT_EQ(GetCategoryFirebaseLog(ObjectIndex::time_warping_01), "EMP Turret 1");
    EXPECT_EQ(GetCategoryFirebaseLog(SkillCardIndex::sniper_reduce_cost), "RailgunReduceCost");
    EXPECT_EQ(GetReasonMoneyUse(ObjectType::radar_tower), "SensorUpgrade");
    EXPECT_EQ(GetReasonMoneyUse(ObjectType::spec_support_ability), "");
    EXPECT_EQ(ToNameStringEnglish(AbilityIndex::none), "NONE");
    // The label depends on the object as well as on the upgrade, so both arguments are needed.
    EXPECT_EQ(GetIDFirebaseLog(UpgradeType::damage, ObjectIndex::cannon_01), "DamageLand");
    EXPECT_EQ(GetIDFirebaseLog(UpgradeType::activity_time, ObjectIndex::mine), "Duration");
}

}  // namespace
}  // namespace redoubt
