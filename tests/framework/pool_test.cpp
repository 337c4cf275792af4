/*
 * Spawns and despawns copies through an ObjectPool whose entries differ in prefill, lifetime and
 * source, and counts the pool node's children to see when it really makes new ones. The asset
 * manager's handles show how often a template was loaded. Frames are run by hand, so each test
 * decides when starts and timers happen.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "framework/assets/asset_manager.h"
#include "framework/pool/object_pool.h"

namespace redoubt {
namespace {

struct Shell : Component {
    void Start() override { ++starts; }
    int starts = 0;
};

struct Pool : testing::Test {
    // This body runs after the pool member is built, but before a test runs a frame or spawns
    // anything, so the template is known by the time it is loaded.
    Pool() { Templates::Register("test/shell", BuildShell); }
    static void BuildShell(Node& node) { node.Add<Shell>(); }

    // Declared first, so that the engine exists when the members below use the active scene.
    Engine engine;
    AssetManager& assets = Scenes::Active().AddChild("assets").Add<AssetManager>();
    Node& node = Scenes::Active().AddChild("pool");
    ObjectPool& pool = node.Add<ObjectPool>(
        ObjectPool::Entries{{.name = "shell", .build = BuildShell, .preSpawnedAmount = 2},
                            {.name = "spark", .build = BuildShell, .lifeTimeInSecs = 1},
                            {.name = "bare", .build = [](Node&) {}},
                            {.name = "byRef", .useAssetRef = true, .assetRef = "test/shell", .preSpawnedAmount = 2},
                            {.name = "lost", .useAssetRef = true, .assetRef = "no/such/template"}});
};

TEST_F(Pool, GrowsOnlyWhenEveryCopyIsInUseAndNeverStartsOneTwice) {
    engine.RunFrame();
    Shell& first = *pool.Spawn<Shell>("shell");
    pool.Spawn("shell");
    // "shell" and "byRef" prefill two copies each and the others none, which makes four. The third
    // "shell" below finds both of its copies taken and adds a fifth.
    EXPECT_EQ(node.ChildCount(), 4);
    pool.Spawn("shell");
    EXPECT_EQ(node.ChildCount(), 5);

    engine.RunFrame();
    pool.Despawn(first.GetNode());
    // The other two copies are still in use, so the pool has to hand back this one.
    EXPECT_EQ(pool.Spawn<Shell>("shell"), &first);
    engine.RunFrame();
    EXPECT_EQ(first.starts, 1);

    // Names are case-sensitive. Neither failed spawn may leave a node behind, which the count
    // confirms a frame later.
    EXPECT_ANY_THROW(pool.Spawn("Shell"));
    EXPECT_ANY_THROW(pool.Spawn("lost"));
    engine.RunFrame();
    EXPECT_EQ(node.ChildCount(), 5);
}

TEST_F(Pool, GivesNullForAComponentThatTheObjectLacks) {
    EXPECT_FALSE(pool.Spawn<Shell>("bare"));
    EXPECT_TRUE(pool.Spawn<Shell>("spark"));
}

TEST_F(Pool, LoadsATemplateByReferenceForEachBatchOfCopiesItMakes) {
    auto loads = [&](std::string_view key) {
        return std::ranges::count(assets.assetGroup.Handles(), key, &AssetHandle::key);
    };
    engine.RunFrame();
    EXPECT_EQ(loads("test/shell"), 1);
    pool.Spawn("byRef");
    pool.Spawn("byRef");
    EXPECT_EQ(loads("test/shell"), 1);
    EXPECT_TRUE(pool.Spawn<Shell>("byRef"));
    // The two prefilled copies shared one load. The third spawn needs a new batch, and with it a
    // second load.
    EXPECT_EQ(loads("test/shell"), 2);

    const int copies = node.ChildCount();
    EXPECT_ANY_THROW(pool.Spawn("lost"));
    EXPECT_EQ(loads("no/such/template"), 1);
    engine.RunFrame();
    EXPECT_EQ(node.ChildCount(), copies);
}

TEST_F(Pool, OnlyDespawnAllCancelsATimedDespawn) {
    // Each spawn lives for 1 second. After Despawn at 0.6 the first timer keeps running and ends
    // the reused copy at 1.0, so it is inactive at 1.2. After DespawnAll only the second timer
    // remains, due at 1.6, so the copy is active at 1.2 and gone at 1.8.
    for (const bool all : {false, true}) {
        Node& spark = pool.Spawn("spark");
        engine.RunFor(0.6);
        all ? pool.DespawnAll() : pool.Despawn(spark);
        ASSERT_EQ(&pool.Spawn("spark"), &spark);
        engine.RunFor(0.6);
        EXPECT_EQ(spark.IsActive(), all);
        engine.RunFor(0.6);
        EXPECT_FALSE(spark.IsActive());
    }
}

}  // namespace
}  // namespace redoubt
