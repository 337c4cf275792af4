/*
 * Checks the reward dialog, the lists of what a shop package holds, asset lookup by name, and the
 * lock that opens. Each test starts its own KitGame and reads the result from the nodes on the
 * screen, or from the error that a bad name raises.
 */
#include <gtest/gtest.h>

#include "config/config_manager.h"
#include "config/enums/abilities.h"
#include "config/tables/shop_configs.h"
#include "widgets/assets/scene_obj_spawner.h"
#include "widgets/kit_game.h"
#include "widgets/rewards/popup_info.h"
#include "widgets/rewards/popup_recevied_reward.h"

namespace redoubt {
namespace {

using Rewards = OrderedMap<std::string, int>;

TEST(Rewards, AreShownInTheirOrderAndNotAtAllWhenEmptyOrUnknown) {
    KitGame game;
    PopupReceviedReward::ShowReceviedReward(Rewards());
    // One unknown name spoils the whole set, although gold is known. The count below shows that
    // neither this call nor the empty one left a dialog behind.
    EXPECT_ANY_THROW(PopupReceviedReward::ShowReceviedReward(Rewards{{"gold", 1}, {"cake", 1}}));
    EXPECT_EQ(PopupManager::countListPopupOpen(), 0);

    // An amount of 0 still gets its row, unlike an empty set, and gold_ad borrows the icon of
    // gold.
    PopupReceviedReward::ShowReceviedReward(Rewards{{"hammer", 0}, {"gold_ad", 12000}});
    game.Wait(1);
    EXPECT_EQ(game.TextOf("txtAmout#1"), "0");
    EXPECT_EQ(game.TextOf("txtAmout#2"), "12000");
    EXPECT_EQ(game.Get("image#2").Require<Image>().GetSprite().Key(), "ui-sprite/item-icon/gold");
}

TEST(Rewards, StandLaidOutAsTheirDialogOpens) {
    KitGame game;
    PopupReceviedReward::ShowReceviedReward(Rewards{{"hammer", 3}, {"gold", 5}, {"gas", 7}});
    // After a single step the rows must already have their full scale, with no wait for an
    // animation.
    game.Step();
    for (Node* amount : game.FindAll("txtAmout")) {
        const Node& row = amount->GetInParents<ItemReceviedRewardPresenter>()->GetNode();
        EXPECT_EQ(row.LocalScale(), Vec2(1, 1)) << amount->Require<Text>().GetText();
    }
    // Without this count the loop above would pass even if no row were found.
    EXPECT_EQ(game.FindAll("txtAmout").size(), 3u);
}

TEST(Rewards, EveryPackageListsItsItemsAndOnlyAbilitiesExplainThemselves) {
    // Declared before the game, because the game builds the view in its constructor, and that
    // fills this reference.
    Ref<GroupRewardInfoPresenter> group;
    KitGame game(Make<GroupRewardInfoPresenter>().BIND(group));
    for (const ShopConfigItem* product :
         ConfigManager::GetConfig<ShopConfig>().GetListShopItem(CategoryType::package)) {
        if (ShopConfig::shopPackageConfig().GetShopPackageConfigItem(product->index)->isPackageReceviedDaily())
            continue;
        PopupManager::OpenPopup<PopupInfo>().SetData(product->resource_name, *product);
        game.Until("PopupInfo/btnItem");
        PopupManager::CloseAllPopup();
    }

    group->SetData({{"gold", 100}, {"emp_bomb", 2}});
    // Gold is no ability, so its button opens nothing; the second item is one, and its tap brings
    // up the description.
    game.Tap("btnItem#1");
    EXPECT_EQ(PopupManager::countListPopupOpen(), 0);
    game.Tap("btnItem#2");
    game.Expect("losing 5%");
}

TEST(Assets, KeysComeOnlyFromTheCatalogue) {
    KitGame game;
    EXPECT_EQ(AssetManager::LoadFlag("USD").Key(), "sprite/flags/USD");
    // The name becomes part of a key that must exist in the catalogue, so a path that climbs out
    // of the folder fails like an unknown flag.
    EXPECT_ANY_THROW(AssetManager::LoadFlag("../../ui/icon/gold"));
    EXPECT_ANY_THROW(AssetManager::LoadFlag("XYZ"));
    EXPECT_EQ(AssetManager::LoadRankBackground(4).Key(), "ui-sprite/rank/bg");
    EXPECT_ANY_THROW(AssetManager::LoadFlag(""));
    EXPECT_ANY_THROW(AssetManager::LoadRankIcon(0));
    EXPECT_ANY_THROW(AssetManager::LoadText("..", "../CMakeCache"));
}

TEST(Assets, ASpawnerBuildsItsTemplateOnceOrReportsThatThereIsNone) {
    KitGame game;
    Templates::Register("scene-object/flag", [](Node&) {});
    Node& holder = Scenes::Active().AddChild("holder");
    for (const char* name : {"flag", "nothing"}) holder.Add<SceneObjSpawner>(name);
    // Both spawners run for three steps, yet there is one error and one child: the missing
    // template is reported once, and the flag is not built again on later steps.
    EXPECT_EQ(game.CollectErrors([&] { game.Step(3); }).size(), 1u);
    EXPECT_EQ(holder.ChildCount(), 1);
}

TEST(LockBadge, CallsBackWhenItHasOpened) {
    Ref<ItemLockPresenter> lock;
    KitGame game(LockVeil().BIND(lock));
    int calls = 0;
    lock->RunAnimUnlock([&] { ++calls; });
    // The callback must wait for the animation: none after 0.3 seconds, and exactly one after 1.3.
    game.Wait(0.3);
    EXPECT_EQ(calls, 0);
    game.Wait(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace redoubt
