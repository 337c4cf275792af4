/*
 * Times a frame of a crowded battle and, as a lower bound, the physics alone. A Siege sets up the
 * arena, places the guns, fills the road and runs on for a while, so that timing starts with the
 * fight in full swing. Each timed frame then tops up the column, steps the game and records its
 * draw list. The physics benchmark copies the circles of such a Siege into a Box2D world of its
 * own and moves the enemies' copies along the same route.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "battle/combat/layers.h"
#include "battle/field/map_controller.h"
#include "config/config_manager.h"
#include "config/tables/enemy_config.h"
#include "engine/render/draw_calls.h"
#include "engine/render/scene_drawing.h"
#include "framework/common/time_controller.h"
#include "support/game/arena.h"

namespace redoubt {
namespace {

constexpr int turretCount = 60;
constexpr int warmUpFrames = 240;
// The health of each enemy, set high so that gunfire does not thin out the column.
constexpr double unkillable = 1e9;

/// Sixty guns along the road, firing at triple speed on a column of every ground kind that fills it from end to end.
class Siege {
public:
    explicit Siege(int enemyCount) : enemyCount(enemyCount) {
        // A battle is lost when the base has no health left, which would cut the measurement
        // short.
        arena.Battle().hpMainBase.Set(std::numeric_limits<int>::max());
        arena.Battle().speedUp.Set(SpeedUpType::speedX3);
        PlaceGuns();
        for (int i = 0; i < enemyCount; ++i) Send();
        arena.Step(2);
        SpreadColumn();
        for (int frame = 0; frame < warmUpFrames; ++frame) RunFrame();
    }

    // Replaces the enemies that have left the list before it steps, so that each frame carries the
    // same load.
    void RunFrame() {
        while (std::ssize(arena.Enemies().enemyObjects) < enemyCount) Send();
        arena.Step();
        RecordScreen(list);
    }

    static const Route& Road() { return MapController::instance->GetPath(1, 1); }

    /// Where the unit stands that is this share of the way along.
    static std::pair<RouteWalk, Vec2> WalkTo(float share) {
        RouteWalk walk;
        walk.SetRoute(Road());
        Vec2 position = walk.Restart();
        // At the start the distance left is the whole route, so a share of 0.25 walks a quarter of
        // it.
        walk.Advance(position, walk.DistanceLeft(position) * share);
        return {walk, position};
    }

    DrawList list;

private:
    void PlaceGuns() {
        const auto distanceToRoad = [](Vec2 ground) {
            float nearest = std::numeric_limits<float>::max();
            for (Vec2 road : MapController::instance->posPaths) nearest = std::min(nearest, Distance(road, ground));
            return nearest;
        };
        std::vector<Vec2> ground = MapController::instance->posEmptyGround;
        // Sorts a copy, nearest to the road first; spots at equal distance keep the map's order,
        // so the layout is repeatable.
        std::ranges::stable_sort(ground, {}, distanceToRoad);
        const std::array guns{ObjectType::machine_gun_tower, ObjectType::cannon_tower, ObjectType::sniper_tower};
        // The kind changes with each gun and the last argument after three: guns 0 to 2 get 1,
        // guns 3 to 5 get 2, guns 6 to 8 get 3, and gun 9 gets 1 again. A map with fewer free
        // spots than guns makes at() throw.
        for (int i = 0; i < turretCount; ++i) arena.Place(guns[i % 3], ground.at(i), i / 3 % 3 + 1);
    }

    void Send() {
        constexpr int groundKinds = 9;
        const auto kind = static_cast<ObjectIndex>(static_cast<int>(ObjectIndex::soldier_01) + sent % groundKinds);
        const EnemyConfigItem* row = ConfigManager::GetConfig<EnemyConfig>().GetObj(kind);
        // Each full round of kinds goes one layer up: with sent at 9, the first kind comes again
        // at its start layer plus 1. The increment has to follow the choice of kind.
        const int numberLayer = EnemyManager::GetStartLayer(kind) + sent++ / groundKinds;
        arena.Enemies().SpawnEnemy(
            {.objCfg = row, .numberLayer = numberLayer, .inputHp = unkillable, .moveSpeed = row->move_speed}, Road());
    }

    void SpreadColumn() {
        int place = 0;
        for (const Ref<EnemyObject>& enemy : arena.Enemies().enemyObjects) {
            // With 100 enemies the shares run from 0 to 0.99. Without the cast, integer division
            // would put them all at the start.
            const auto [walk, position] = WalkTo(float(place++) / enemyCount);
            enemy->GetNode().SetPosition(position);
            // Moved without this, the enemy would still head for the target point it had before.
            enemy->UpdateTarget(walk.targetPointIdx());
        }
    }

    Arena arena;
    int enemyCount;
    int sent = 0;
};

void Battle(benchmark::State& state) {
    Siege siege(int(state.range()));
    for (auto _ : state) siege.RunFrame();
    state.counters["quads"] = double(siege.list.Vertices().size() / 4);
    state.counters["drawCalls"] = double(PlanDrawCalls(siege.list.Batches()).size());
}

b2Body* CopyBody(b2World& world, const CircleCollider& collider) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    // Keeps the copy awake, so that its contacts are updated in each step.
    body.allowSleep = false;
    body.position = {collider.GetNode().Position().x, collider.GetNode().Position().y};
    b2CircleShape circle;
    circle.m_radius = collider.Radius();
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // A sensor notices overlaps but is not pushed by them, which keeps the copies on their route.
    fixture.isSensor = true;
    // Box2D's own filter has sixteen bits, and the battle's layers begin at the eighth.
    fixture.filter.categoryBits = std::uint16_t(MaskOf(collider.GetNode().layer) >> LayerObject::SOLDIER_1);
    // Layer SOLDIER_1 becomes bit 0; the cast drops whatever lies more than fifteen layers above
    // it.
    fixture.filter.maskBits = std::uint16_t(collider.touchesLayers >> LayerObject::SOLDIER_1);
    b2Body* copy = world.CreateBody(&body);
    copy->CreateFixture(&fixture);
    return copy;
}

/// The floor: the same bodies with the same filters on the same road, and nothing but moving them and one step.
void PhysicsFloor(benchmark::State& state) {
    struct Mover {
        b2Body* body;
        RouteWalk walk;
        Vec2 position;
        float stride;
    };
    const Siege siege(int(state.range()));
    b2World world({0, 0});
    for (const CircleCollider* collider : TowerManager::instance->GetNode().GetAllInChildren<CircleCollider>())
        CopyBody(world, *collider);
    std::vector<Mover> movers;
    for (const Ref<EnemyObject>& enemy : Arena::Enemies().enemyObjects) {
        RouteWalk walk = Siege::WalkTo(0).first;
        walk.UpdateTarget(enemy->Position(), enemy->targetPointIdx());
        // The stride is worked out once, so the timed loop asks nothing of the game.
        movers.push_back({CopyBody(world, *enemy->circleCollider), walk, enemy->Position(),
                          enemy->GetSpeed() * TimeController::deltaTimeGame()});
    }
    world.Step(0, 0, 0);

    for (auto _ : state) {
        for (auto& [body, walk, position, stride] : movers) {
            // At the end of the route the copy starts over, so the crowd never shrinks.
            if (!walk.Advance(position, stride)) position = walk.Restart();
            body->SetTransform({position.x, position.y}, 0);
        }
        // With a time step of 0 Box2D moves nothing itself but still updates the contacts.
        world.Step(0, 0, 0);
    }
}

void Crowds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Battle)->Name("battle")->Apply(Crowds);
BENCHMARK(PhysicsFloor)->Name("physics_floor")->Apply(Crowds);

}  // namespace
}  // namespace redoubt
