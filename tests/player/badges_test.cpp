/*
 * Puts red-dot presenters on buttons and checks whether their image is active as player progress
 * changes. Each test configures a presenter before its first frame, changes the player's state
 * through the controllers, then asks IsLit, which lets the engine run before it looks. The state
 * lives in the models that the fixture loaded, so steps within a test build on each other and
 * their order matters.
 */
#include "config/config_manager.h"
#include "config/tables/daily_reward_config.h"
#include "config/tables/mission_configs.h"
#include "engine/scene/scenes.h"
#include "player/badges/claim_badges.h"
#include "player/badges/upgrade_badges.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/models/mission_model.h"
#include "player/player_fixture.h"

namespace redoubt {
namespace {

using enum ObjectIndex;

class Badges : public PlayerTest {
protected:
    // Sets img before any frame runs, so the presenter already has its image when it first
    // updates. The nodes belong to the active scene, so the returned reference must not be used
    // after a Restart.
    template <class Presenter>
    static Presenter& Add() {
        Node& button = Scenes::Active().AddChild();
        auto& badge = button.Add<Presenter>();
        badge.img = button.AddChild();
        return badge;
    }

    // A change shows only after the presenter has had frames to react, so each call moves game
    // time on by 0.05 seconds before it reads the image.
    bool IsLit(const RedDotPresenter& badge) {
        engine->RunFor(0.05);
        return badge.img->IsActive();
    }
};

TEST_F(Badges, AnUpgradeIsLitWhileItIsOpenAffordableAndNotDone) {
    auto& purchase = Add<ReddotUpgradePresenter>();
    purchase.SetData(ObjectType::machine_gun_tower, machine_gun_02, UpgradeType::none);
    auto& stat = Add<ReddotUpgradePresenter>();
    stat.SetData(ObjectType::machine_gun_tower, machine_gun_01, UpgradeType::damage);
    auto& cannons = Add<ReddotUpgradePresenter>();
    cannons.type = ObjectType::cannon_tower;
    // Has neither a type nor SetData, so it looks at upgrades beyond the two machine gun ones:
    // with 499 gold it stays lit while both of those are dark, and with 99 nothing is affordable.
    auto& everything = Add<ReddotUpgradePresenter>();

    EXPECT_FALSE(IsLit(purchase));
    EXPECT_TRUE(IsLit(stat));
    // Gold has not changed since the first check, so opening stage 2 is what lights the purchase.
    StageController::UnlockStage(2);
    EXPECT_TRUE(IsLit(purchase));
    EXPECT_FALSE(IsLit(cannons));

    TowerController::SetTower(machine_gun_01, UpgradeType::damage, 3);
    CurrencyController::SetCurrencyGold(499);
    EXPECT_FALSE(IsLit(purchase) || IsLit(stat));
    EXPECT_TRUE(IsLit(everything));
    CurrencyController::SetCurrencyGold(99);
    EXPECT_FALSE(IsLit(everything));
}

TEST_F(Badges, TheWholeTreeCountsTheTabsThatTheSceneNamesThenTheTreesSix) {
    using enum ObjectType;
    auto& wholeTree = Add<ReddotUpgradePresenter>();
    wholeTree.types = {cannon_tower};
    auto& menuBadge = Add<ReddotUpgradeAndSkillPresenter>();
    // Called only to run the frames in which the presenters fill their lists; the result is not
    // needed.
    IsLit(wholeTree);

    const std::vector six{machine_gun_tower, cannon_tower,       sniper_tower,
                          radar_tower,       time_warping_tower, support_ability};
    EXPECT_EQ(menuBadge.types, six);
    // The scene's own entries come first and are not merged with the six, so cannon_tower is
    // expected twice among seven entries.
    std::vector named{cannon_tower};
    named.insert(named.end(), six.begin(), six.end());
    EXPECT_EQ(wholeTree.types, named);
}

TEST_F(Badges, SkillCardsAreLitOnceUnlockedUntilTheirLastLevel) {
    auto& cards = Add<ReddotSkillCardPresenter>();
    StageController::UnlockStage(3, true);
    EXPECT_FALSE(IsLit(cards));
    StageController::UnlockStage(5, true);
    EXPECT_TRUE(IsLit(cards));
    SkillCardController::SetSkillCardLevel(SkillCardIndex::machine_gun_increase_attack, 2);
    EXPECT_FALSE(IsLit(cards));
    // With the machine gun card at level 2 nothing is left to upgrade; a newly unlocked cannon
    // lights the badge again, so it depends on towers as well as on stages.
    TowerController::UnlockTower(cannon_01, true);
    EXPECT_TRUE(IsLit(cards));
}

TEST_F(Badges, AMissionStaysLitUntilItsAdPartIsClaimed) {
    auto& row = Add<ReddotMissionPresenter>();
    // The row gets its mission while inactive and must still light up once it is activated.
    row.SetActive(false);
    row.SetDataDailyMissionItem(GetPlayerModel<MissionModel>().GetDailyMission(MissionType::login_daily));
    auto& claimAll = Add<ReddotMissionPresenter>();
    claimAll.IsClaimAll = true;
    // Without the ad part this badge goes dark after the free claim, while the row stays lit until
    // the ad part is claimed too.
    claimAll.IsIncludeWatchAd = false;
    EXPECT_TRUE(IsLit(claimAll));
    row.SetActive(true);
    EXPECT_TRUE(IsLit(row));

    const MissionConfigItem& login = ConfigManager::GetConfig<MissionConfig>().GetConfigs().front();
    MissionController::Claim(login, false);
    EXPECT_TRUE(IsLit(row));
    EXPECT_FALSE(IsLit(claimAll));
    MissionController::Claim(login, true);
    EXPECT_FALSE(IsLit(row));
}

TEST_F(Badges, TheDailyRewardLightsAgainEachDay) {
    auto& badge = Add<ReddotDailyRewardPersenter>();
    badge.IsMain = true;
    EXPECT_FALSE(IsLit(badge));
    StageController::UnlockStage(3, true);
    StageController::UnlockStage(4);
    // The fourth pass claims day 1 again, because the three-day table starts over after its last
    // row.
    for (int day : {1, 2, 3, 1}) {
        EXPECT_TRUE(IsLit(badge));
        MissionController::ClaimDailyReward(*ConfigManager::GetConfig<DailyRewardConfig>().GetDailyRewardConfig(day));
        EXPECT_FALSE(IsLit(badge));
        // The run starts at noon, so 24 hours cross exactly one midnight.
        PassHours(24);
    }
}

TEST_F(Badges, EachHalfOfTodaysRewardHasItsOwnBadge) {
    StageController::UnlockStage(3, true);
    StageController::UnlockStage(4);
    const DailyRewardModelItem& today = MissionController::GetDailyReward(1);
    auto& free = Add<ReddotDailyRewardPersenter>();
    free.SetDataDailyRewardItem(today, false);
    auto& bonus = Add<ReddotDailyRewardPersenter>();
    bonus.SetDataDailyRewardItem(today, true);
    // Braces evaluate left to right, so the free badge is read first and the bonus badge 0.05
    // seconds later.
    const auto lit = [&] { return std::pair{IsLit(free), IsLit(bonus)}; };

    // The bonus half stays dark until the free half is claimed, then takes over.
    EXPECT_EQ(lit(), std::pair(true, false));
    const DailyRewardConfigItem& row = *ConfigManager::GetConfig<DailyRewardConfig>().GetDailyRewardConfig(1);
    MissionController::ClaimDailyReward(row, false);
    EXPECT_EQ(lit(), std::pair(false, true));
    MissionController::ClaimDailyReward(row, true);
    EXPECT_EQ(lit(), std::pair(false, false));
}

}  // namespace
}  // namespace redoubt
