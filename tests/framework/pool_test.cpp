#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "framework/pool/object_pool.h"

namespace redoubt {
namespace {

struct Shell : Component {
    void Start() override { ++starts; }
    int starts = 0;
};

struct Pool : testing::Test {
    static void BuildShell(Node& node) { node.Add<Shell>(); }

    Engine engine;
    Node& node = Scenes::Active().AddChild("pool");
    ObjectPool& pool =
        node.Add<ObjectPool>(ObjectPool::Entries{{.name = "shell", .build = BuildShell, .preSpawnedAmount = 2},
                                                 {.name = "spark", .build = BuildShell, .lifeTimeInSecs = 1},
                                                 {.name = "lost", .assetRef = "no/such/template"}});
};

TEST_F(Pool, GrowsOnlyWhenEveryCopyIsInUseAndNeverStartsOneTwice) {
    engine.RunFrame();
    Shell& first = pool.Spawn<Shell>("shell");
    pool.Spawn("shell");
    EXPECT_EQ(node.ChildCount(), 2);
    pool.Spawn("shell");
    EXPECT_EQ(node.ChildCount(), 3);

    engine.RunFrame();
    pool.Despawn(first.GetNode());
    EXPECT_EQ(&pool.Spawn<Shell>("shell"), &first);
    engine.RunFrame();
    EXPECT_EQ(first.starts, 1);

    EXPECT_ANY_THROW(pool.Spawn("Shell"));
    EXPECT_ANY_THROW(pool.Spawn("lost"));
    engine.RunFrame();
    EXPECT_EQ(node.ChildCount(), 3);
}

TEST_F(Pool, OnlyDespawnAllCancelsATimedDespawn) {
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
