/*
 * Checks how AssetManager picks the path of an asset and how an AssetGroup records and releases
 * what was loaded. The manager's static loaders work through the one instance in the scene and
 * leave a handle in its group, so the tests read the handles to see each path taken.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "framework/assets/asset_manager.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

// A handle without an asset is marked, so one list shows both the order of the loads and which of
// them failed.
std::vector<std::string> KeysOf(const AssetGroup& group) {
    std::vector<std::string> keys;
    for (const AssetHandle& handle : group.Handles()) keys.push_back(handle.key + (handle.asset ? "" : " (failed)"));
    return keys;
}

TEST(Assets, EveryLoadIsRecordedInOrderEvenTwiceOrMissing) {
    Engine engine;
    AssetManager& manager = Scenes::Active().AddChild("assets").Add<AssetManager>();
    // Ranks 0 and 4 share the plain background while 2 has its own, and the two item icons come
    // from different folders.
    AssetManager::LoadRankBackground(0);
    AssetManager::LoadRankBackground(4);
    AssetManager::LoadRankBackground(2);
    AssetManager::LoadItemIcon("energy");
    AssetManager::LoadItemIcon("hammer");
    AssetManager::LoadIconGold(3);
    EXPECT_FALSE(AssetManager::LoadText("localization/text", "_key").empty());
    EXPECT_EQ(AssetManager::LoadLabelFont("localization/font", "Korean"), FontSet::Korean);
    EXPECT_ANY_THROW(AssetManager::LoadSprite("ui-sprite/rank", "bg_top_9"));
    EXPECT_ANY_THROW(AssetManager::LoadLabelFont("localization/font", "Klingon"));
    // These two throw without leaving a handle, so twelve calls make ten records, whereas the
    // failed loads above them are recorded.
    EXPECT_ANY_THROW(AssetManager::LoadRankIcon(4));
    EXPECT_ANY_THROW(AssetManager::LoadFlag(""));

    EXPECT_THAT(KeysOf(manager.assetGroup),
                ElementsAre("ui-sprite/rank/bg.png", "ui-sprite/rank/bg.png", "ui-sprite/rank/bg_top_2.png",
                            "ui-sprite/item-icon/energy.png", "ui-sprite/ability-icon/hammer.png",
                            "ui-sprite/gold/icon-currency-3.png", "localization/text/_key.txt",
                            "localization/font/Korean.asset", "ui-sprite/rank/bg_top_9.png (failed)",
                            "localization/font/Klingon.asset (failed)"));
}

TEST(Assets, AreReleasedTogetherAndOnlyWithTheirManager) {
    Engine engine;
    AssetGroup group;
    const Sprite kept = group.LoadSprite("ui-sprite/rank", "bg");
    group.LoadSprite("ui-sprite/rank", "bg");
    EXPECT_ANY_THROW(group.LoadTemplate("no/such"));
    EXPECT_EQ(group.Handles().size(), 3u);
    group.ReleaseGroup();
    EXPECT_TRUE(group.Handles().empty());
    // A sprite held by the caller still knows its key after the group has let go.
    EXPECT_EQ(kept.Key(), "ui-sprite/rank/bg");

    Node& node = Scenes::Active().AddChild("assets");
    node.Add<AssetManager>();
    node.Destroy();
    // Destroy takes effect with the frame; after it the loader throws even for an icon that
    // exists.
    engine.RunFrame();
    EXPECT_FALSE(AssetManager::instance);
    EXPECT_ANY_THROW(AssetManager::LoadIconGold(3));
}

}  // namespace
}  // namespace redoubt
