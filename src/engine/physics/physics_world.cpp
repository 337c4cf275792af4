/*
 * Uses Box2D only to find overlaps between sensors. Each step first copies the nodes' transforms
 * to the bodies, then lets Box2D queue the contacts that began or ended, and only afterwards tells
 * the components, since Box2D's world is locked during its step and handlers may add or remove
 * colliders. Touch and Part keep the `touching` lists of both sides in agreement; these lists, not
 * Box2D's contacts, decide who hears of an exit.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

/// Box2D's tree loses its precision far out, and its polygons need an area.
constexpr float farthest = 1e5f;
constexpr float thinnest = 0.02f;

// Clamping passes NaN through, so it is replaced first; one bad coordinate would otherwise spoil
// the tree.
b2Vec2 Native(Vec2 v) {
    const auto bound = [](float value) {
        return std::isnan(value) ? farthest : std::clamp(value, -farthest, farthest);
    };
    return {bound(v.x), bound(v.y)};
}

Collider& Owner(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool Admits(const Collider& collider, const Collider& other) {
    return collider.touchesLayers & MaskOf(other.GetNode().layer);
}

// A circle takes the larger side: a size of (2, 4) gives radius 2. SetAsBox expects half sizes,
// hence the halving.
void Resize(b2Shape& shape, Vec2 size) {
    if (shape.GetType() == b2Shape::e_circle) {
        shape.m_radius = std::max(size.x, size.y) / 2;
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(std::max(size.x, thinnest) / 2, std::max(size.y, thinnest) / 2);
    }
}

/// A handler may add components, so they are walked by index.
template <class Fn>
void ForEachComponent(const Node& node, Fn visit) {
    for (std::size_t i = 0; i < node.Components().size(); ++i) RunGuarded([&] { visit(*node.Components()[i]); });
}

Global<PhysicsWorld> world;

}  // namespace

struct PhysicsWorld::Simulation final : b2ContactListener, b2ContactFilter {
    struct Side {
        // False once the collider is gone or disabled, and also when it was disabled and enabled
        // again, since it then has a new body that the queued contact knows nothing of.
        bool IsCurrent() const { return collider && collider->body && collider->life == life; }

        Ref<Collider> collider;
        unsigned life;
    };
    struct Change {
        Side a;
        Side b;
        bool began;
    };

    Simulation() {
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    // Box2D asks this when it first pairs two fixtures and not again on each step, so a layer
    // changed later does not affect an existing pair.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Admits(Owner(a), Owner(b)) && Admits(Owner(b), Owner(a));
    }
    void BeginContact(b2Contact* contact) override { Note(*contact, true); }
    void EndContact(b2Contact* contact) override { Note(*contact, false); }

    void Note(b2Contact& contact, bool began) {
        if (!world.IsLocked()) return;  // A body is being removed, which reports its own exits.
        Collider& a = Owner(contact.GetFixtureA());
        Collider& b = Owner(contact.GetFixtureB());
        changes.push_back({{a, a.life}, {b, b.life}, began});
    }

    // Without gravity. Within this struct `world` means this member, not the global of the same
    // name.
    b2World world{{0, 0}};
    std::vector<Change> changes;
};

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return *world;
}

void PhysicsWorld::Add(Collider& collider) {
    if (!simulation) simulation = std::make_unique<Simulation>();

    b2BodyDef body;
    // Box2D makes no contact between two bodies unless one of them is dynamic.
    body.type = b2_dynamicBody;
    // Contacts between two sleeping bodies are not updated, and these bodies have no velocity to
    // keep them awake.
    body.allowSleep = false;
    body.position = Native(collider.GetNode().Position());
    collider.body = simulation->world.CreateBody(&body);

    b2CircleShape circle;
    b2PolygonShape box;
    // Gives the polygon its corners, in the thinnest size, before the fixture copies it. Place
    // sets the real size.
    Resize(box, {});
    b2FixtureDef fixture;
    fixture.shape = collider.round ? static_cast<b2Shape*>(&circle) : &box;
    fixture.isSensor = true;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.body->CreateFixture(&fixture);

    // Marks contacts queued during an earlier enabling as out of date.
    ++collider.life;
    collider.slot = colliders.size();
    colliders.push_back(&collider);
    // No real size is negative, so the next Place sets shape and position even if the node has not
    // moved since the collider was last enabled.
    collider.placedSize = {-1, -1};
}

void PhysicsWorld::Remove(Collider& collider) {
    // The last collider moves into the freed slot, so removal takes the same time for any number
    // of colliders. It needs its new slot number first. If the collider is itself the last, both
    // lines change nothing.
    colliders.back()->slot = collider.slot;
    colliders[collider.slot] = colliders.back();
    colliders.pop_back();
    // The body is cleared before the exits go out, so handlers called from there already find this
    // collider out of play. Each Part erases one entry, which ends the loop below.
    simulation->world.DestroyBody(std::exchange(collider.body, nullptr));
    while (!collider.touching.empty()) Part(collider, *collider.touching.back());
}

void PhysicsWorld::Step() {
    // Also covers the time before the first Add, when there is no simulation yet.
    if (colliders.empty()) return;
    FollowNodes();
    // Nothing is simulated: a step of no time only finds and tests the contacts.
    simulation->world.Step(0, 0, 0);
    ReportChanges();
    ReportStays();
}

void PhysicsWorld::FollowNodes() {
    for (Collider* collider : colliders) Place(*collider);
}

void PhysicsWorld::Place(Collider& collider) {
    const Affine& now = collider.GetNode().WorldTransform();
    const Affine before = std::exchange(collider.placedTransform, now);
    // The old size is compared with the new while being replaced. Moving alone does not count as a
    // change of shape.
    const bool reshaped = std::exchange(collider.placedSize, collider.size) != collider.size ||
                          now.xAxis != before.xAxis || now.yAxis != before.yAxis;
    if (reshaped) {
        // The axes' lengths are the scale: a size of (1, 2) on a node scaled by 3 becomes (3, 6).
        Resize(*collider.body->GetFixtureList()->GetShape(),
               collider.size * Vec2{Length(now.xAxis), Length(now.yAxis)});
    }
    // A changed shape needs this call even in place, because SetTransform is what refreshes the
    // fixture's bounds in Box2D's tree.
    if (reshaped || now.origin != before.origin) {
        collider.body->SetTransform(Native(now.origin), collider.round ? 0 : AngleOf(now.xAxis) * degToRad);
    }
}

void PhysicsWorld::ReportChanges() {
    // An earlier handler in this loop can disable a collider named in a later entry, so both sides
    // are checked anew for each entry.
    for (const auto& [a, b, began] : std::exchange(simulation->changes, {})) {
        if (!a.IsCurrent() || !b.IsCurrent()) continue;
        if (!began) {
            Part(*a.collider, *b.collider);
        } else if (!a.collider->GetNode().IsDoomed() && !b.collider->GetNode().IsDoomed()) {
            // What a handler destroyed meets nothing more: a shot that hit once cannot hit again in the same step.
            Touch(*a.collider, *b.collider);
        }
    }
}

void PhysicsWorld::Touch(Collider& a, Collider& b) {
    a.touching.push_back(&b);
    b.touching.push_back(&a);
    // Records the pair and who has been told, for a Part that a handler sets off before all have
    // heard of the enter.
    meeting.a = &a;
    meeting.b = &b;
    meeting.told.clear();
    for (const auto& [self, other] : {std::pair{&a, &b}, {&b, &a}}) {
        ForEachComponent(self->GetNode(), [&](Component& component) {
            // This pair was appended last and erasing keeps the order, so looking at the end is
            // enough. It fails once a handler has parted the two, and the remaining components
            // then hear nothing.
            const bool stillTouching = !self->touching.empty() && self->touching.back() == other;
            if (!component.running || !stillTouching) return;
            // Noted before the call, so a component that disables its own collider in the handler
            // still gets its exit.
            meeting.told.push_back(&component);
            component.OnTriggerEnter(*other);
        });
    }
    meeting.a = meeting.b = nullptr;
}

void PhysicsWorld::Part(Collider& a, Collider& b) {
    // Each pair parts once. Both entries go before any handler runs, so a handler that disables
    // the other side does not set off a second round of exits.
    if (std::erase(a.touching, &b) == 0) return;
    std::erase(b.touching, &a);
    const bool isHalfMet = (meeting.a == &a && meeting.b == &b) || (meeting.a == &b && meeting.b == &a);
    for (const auto& [self, other] : {std::pair{&a, &b}, {&b, &a}}) {
        ForEachComponent(self->GetNode(), [&](Component& component) {
            // If A's first component ends the contact during its enter, only that component gets
            // an exit; the others never heard of the meeting.
            if (isHalfMet && std::ranges::count(meeting.told, &component) == 0) return;
            if (component.awake && !component.dying) component.OnTriggerExit(*other);
        });
    }
}

void PhysicsWorld::ReportStays() {
    // Handlers disable colliders, so both lists are walked as copies; nothing is freed before the frame's end.
    std::vector<Collider*> others;
    for (Collider* collider : std::vector(colliders)) {
        // Runs after the changes, so a pair that began in this step gets its stay in the same
        // step.
        if (collider->touching.empty()) continue;
        ForEachComponent(collider->GetNode(), [&](Component& component) {
            // A set bit marks a component that has no use for stays, which spares it the copy.
            if (component.unusedSteps & Component::triggerStay) return;
            others = collider->touching;
            for (Collider* other : others) {
                // Checked before each call, since the handler before it may have disabled either
                // side or the component itself.
                if (component.running && collider->body && other->body) component.OnTriggerStay(*other);
            }
        });
    }
}

std::vector<RaycastHit> PhysicsWorld::Raycast(Vec2 from, Vec2 to, LayerMask layers) {
    // The 1 limits the ray to the stretch between its two ends.
    const b2RayCastInput ray{Native(from), Native(to), 1};
    std::vector<RaycastHit> hits;
    for (Collider* collider : colliders) {
        // Only the node's layer counts here; `touchesLayers` has no say in ray casts.
        if (!(layers & MaskOf(collider->GetNode().layer))) continue;
        // The node may have moved since the last step, and the ray should meet it where it is now.
        Place(*collider);
        // Box2D's own ray cast passes over a shape that contains the ray's start.
        const b2Fixture& fixture = *collider->body->GetFixtureList();
        // When the start lies inside, the ray cast is skipped and the fraction stays 0, which
        // gives distance 0.
        b2RayCastOutput hit{.fraction = 0};
        if (fixture.TestPoint(ray.p1) || fixture.RayCast(&hit, ray, 0)) {
            // A fraction of 0.3 on a ray from (0, 0) to (10, 0) gives the point (3, 0) and the
            // distance 3.
            hits.push_back({collider, Lerp(from, to, hit.fraction), Distance(from, to) * hit.fraction});
        }
    }
    // Hits at equal distance keep the order of the world's list.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace redoubt
