#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/convex_hull.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

constexpr int32 VELOCITY_ITERATIONS = 8;
constexpr int32 POSITION_ITERATIONS = 3;
// Solid shapes weigh this much per square metre; triggers weigh nothing, so they never change a body's mass.
constexpr float SOLID_DENSITY = 1.0f;
// Fitted polygon points closer than this (pixels) are one: twice Box2D's own weld, so Box2D keeps every point.
constexpr float WELD_PIXELS = 0.5f;
// No shape gets smaller than this (pixels): a collapsed one (a zero scale) becomes a circle or square this size.
constexpr float MIN_EXTENT = 0.5f;

b2BodyType NativeType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::DYNAMIC:
            return b2_dynamicBody;
        case RigidbodyType2D::KINEMATIC:
            return b2_kinematicBody;
        case RigidbodyType2D::STATIC:
            return b2_staticBody;
    }
    return b2_staticBody;
}

Vector2 Rotated(Vector2 v, float degrees) {
    float radians = ToRadians(degrees);
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// The layer a collider filters by: its object's, or 0 (logged) when that is out of range.
int EffectiveLayer(int layer, const Collider2D& collider) {
    if (LayerTable::IsValid(layer)) return layer;
    Log::Error("{}: layer {} is out of range 0..{}; its colliders use layer 0", collider.Name(), layer,
               LayerTable::LAYER_COUNT - 1);
    return 0;
}

// Box2D hands user data out only through a non-const fixture.
size_t SlotOf(b2Fixture& fixture) {
    return static_cast<size_t>(fixture.GetUserData().pointer);
}

/// A collider's shape in the frame of the body that carries it, metres.
struct FittedShape {
    bool circle = false;
    b2CircleShape circleShape;
    b2PolygonShape polygonShape;

    const b2Shape& Shape() const {
        if (circle) return circleShape;
        return polygonShape;
    }
};

/// Fits the collider's geometry, placed by its transform, into the frame of `frame` (position and rotation only:
/// Box2D bodies have no scale).
FittedShape FitShape(const Collider2D& collider, const Transform& frame) {
    const Transform& own = collider.GetTransform();
    const Vector2 framePosition = frame.Position();
    const float frameRotation = frame.Rotation();
    auto toFrame = [&](Vector2 local) { return Rotated(own.TransformPoint(local) - framePosition, -frameRotation); };

    ColliderGeometry geometry = collider.Geometry();
    FittedShape fitted;
    if (geometry.circle) {
        Vector2 scale = own.LossyScale();
        float radius = geometry.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        fitted.circle = true;
        fitted.circleShape.m_p = ToMetres(toFrame(geometry.centre));
        fitted.circleShape.m_radius = ToMetres(std::max(radius, MIN_EXTENT));
        return fitted;
    }

    std::vector<Vector2> points;
    points.reserve(geometry.points.size());
    for (Vector2 point : geometry.points)
        points.push_back(toFrame(point));
    std::vector<Vector2> hull = ConvexHull(points, WELD_PIXELS);
    if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || PolygonArea(hull) < MIN_EXTENT * MIN_EXTENT) {
        Vector2 low = points.empty() ? Vector2::Zero() : points.front();
        Vector2 high = low;
        for (Vector2 point : points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        Vector2 centre = (low + high) * 0.5f;
        hull = {centre + Vector2{-MIN_EXTENT, -MIN_EXTENT}, centre + Vector2{MIN_EXTENT, -MIN_EXTENT},
                centre + Vector2{MIN_EXTENT, MIN_EXTENT}, centre + Vector2{-MIN_EXTENT, MIN_EXTENT}};
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i)
        vertices[i] = ToMetres(hull[i]);
    fitted.polygonShape.Set(vertices, static_cast<int32>(hull.size()));
    return fitted;
}

}  // namespace

/// Box2D's callbacks into the world: the pair filter and the contact changes of the step.
class PhysicsWorld::ContactListener final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactListener(PhysicsWorld& world) : m_world(world) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const ColliderRecord& a = m_world.m_colliders[SlotOf(*fixtureA)];
        const ColliderRecord& b = m_world.m_colliders[SlotOf(*fixtureB)];
        // Parts of one body never meet, also when one of them rides on a body of its own.
        if (a.bodySlot >= 0 && a.bodySlot == b.bodySlot) return false;
        return m_world.m_layers.Collides(a.layer, b.layer);
    }

    void BeginContact(b2Contact* contact) override { m_world.Queue(true, *contact); }

    void EndContact(b2Contact* contact) override {
        // Outside the step a contact ends only because its collider or body is being taken out, which reports
        // the exits itself.
        if (m_world.m_stepping) m_world.Queue(false, *contact);
    }

private:
    PhysicsWorld& m_world;  // owns this listener
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : m_engine(engine),
      m_listener(std::make_unique<ContactListener>(*this)),
      m_world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    // Bodies moved by their transforms must be tested every step, so nothing may fall asleep.
    m_world->SetAllowSleeping(false);
    m_world->SetContactListener(m_listener.get());
    m_world->SetContactFilter(m_listener.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The engine unloads its scenes before its systems go; anything left must not reach into this world.
    for (const ColliderRecord& record : m_colliders) {
        if (Collider2D* collider = record.collider.Get()) collider->m_slot = -1;
    }
    for (const BodyRecord& record : m_bodies) {
        if (Rigidbody2D* rigidbody = record.rigidbody.Get()) rigidbody->m_slot = -1;
    }
}

PhysicsWorld* PhysicsWorld::Find(const Engine& engine) {
    return engine.FindSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::FindCurrent() {
    return Engine::FindCurrentSystem<PhysicsWorld>();
}

template <class Record>
int PhysicsWorld::Allocate(std::vector<Record>& records, std::vector<int>& free) {
    if (free.empty()) {
        records.emplace_back();
        return static_cast<int>(records.size() - 1);
    }
    int slot = free.back();
    free.pop_back();
    return slot;
}

void PhysicsWorld::FixedStep() {
    const float delta = m_engine.GetTime().fixedDeltaTime;
    if (!(delta > 0.0f)) return;
    FlushPendingColliders();
    SyncTransforms();
    StartMoves(delta);
    m_stepping = true;
    m_world->Step(delta, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    ++m_stepsTaken;
    WriteBackBodies();
    FollowMovedBodies();
    // Box2D updates contacts at the start of a step, before it moves the bodies. A step of no time only updates
    // them, so the reports match where everything now is, as their handlers see it.
    m_world->Step(0.0f, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    m_stepping = false;
    m_contacts.Deliver();
    m_contacts.EndUnconfirmedPairs(m_stepsTaken);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!m_layers.SetCollides(a, b, collide)) return;
    for (const ColliderRecord& record : m_colliders) {
        if (record.inUse && (record.layer == a || record.layer == b)) record.fixture->Refilter();
    }
}

void PhysicsWorld::SyncTransforms() {
    for (BodyRecord& record : m_bodies) {
        Rigidbody2D* rigidbody = record.inUse ? record.rigidbody.Get() : nullptr;
        if (!rigidbody) continue;
        Pose pose = PoseOf(rigidbody->GetTransform());
        if (pose == record.synced) continue;
        record.body->SetTransform(ToMetres(pose.position), ToRadians(pose.rotation));
        record.synced = pose;
    }
    std::vector<Ref<Collider2D>> reattach;
    for (ColliderRecord& record : m_colliders) {
        Collider2D* collider = record.inUse ? record.collider.Get() : nullptr;
        if (!collider) continue;
        FollowLayer(record, *collider);
        if (record.ownBody) FollowTransform(record, *collider);
        FitKey key = KeyOf(record, *collider);
        if (key == record.fit) continue;
        bool moved = key.origin != record.fit.origin || key.rotation != record.fit.rotation;
        if (record.placement == Placement::COMPOUND && moved) {
            GiveOwnBody(record, *collider);
        } else if (!Refit(record, *collider)) {
            reattach.emplace_back(*collider);
        }
    }
    // Taking a collider out reports exits, which run game code: only once the walk over the records is done.
    for (const Ref<Collider2D>& ref : reattach) {
        if (Collider2D* collider = ref.Get()) Reattach(*collider);
    }
}

void PhysicsWorld::AddBody(Rigidbody2D& rigidbody) {
    if (rigidbody.m_slot >= 0 || !rigidbody.IsAlive() || !rigidbody.IsActiveAndEnabled()) return;
    Pose pose = PoseOf(rigidbody.GetTransform());
    b2BodyDef definition;
    definition.type = NativeType(rigidbody.m_type);
    definition.position = ToMetres(pose.position);
    definition.angle = ToRadians(pose.rotation);
    definition.fixedRotation = rigidbody.m_fixedRotation;
    definition.gravityScale = 0.0f;
    if (rigidbody.m_type != RigidbodyType2D::STATIC) definition.linearVelocity = ToMetres(rigidbody.m_velocity);

    int slot = Allocate(m_bodies, m_freeBodies);
    BodyRecord& record = m_bodies[static_cast<size_t>(slot)];
    record.inUse = true;
    record.rigidbody = rigidbody;
    record.body = m_world->CreateBody(&definition);
    record.synced = pose;
    rigidbody.m_slot = slot;

    FlushPendingColliders();
    AdoptColliders(rigidbody);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rigidbody) {
    if (rigidbody.m_slot < 0) return;
    const size_t slot = static_cast<size_t>(rigidbody.m_slot);
    if (m_bodies[slot].removing) return;
    // While its riders report their exits no collider may join it.
    m_bodies[slot].removing = true;
    std::vector<Ref<Collider2D>> riders;
    for (int colliderSlot : m_bodies[slot].colliders)
        riders.push_back(m_colliders[static_cast<size_t>(colliderSlot)].collider);
    for (const Ref<Collider2D>& ref : riders) {
        Collider2D* collider = ref.Get();
        if (!collider) continue;
        RemoveCollider(*collider);
        m_pending.push_back(ref);
    }
    BodyRecord& record = m_bodies[slot];
    m_world->DestroyBody(record.body);
    record = BodyRecord{};
    m_freeBodies.push_back(static_cast<int>(slot));
    rigidbody.m_slot = -1;
}

b2Body* PhysicsWorld::NativeBody(const Rigidbody2D& rigidbody) const {
    return rigidbody.m_slot >= 0 ? m_bodies[static_cast<size_t>(rigidbody.m_slot)].body : nullptr;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.m_slot >= 0 || !collider.m_wantsSimulation || !collider.IsAlive()) return;
    Rigidbody2D* rigidbody = NearestSimulatedBody(collider);
    Placement placement = Placement::STATIC;
    if (rigidbody) {
        placement =
            &rigidbody->GetSceneObject() == &collider.GetSceneObject() ? Placement::ON_BODY : Placement::COMPOUND;
    }

    int slot = Allocate(m_colliders, m_freeColliders);
    ColliderRecord& record = m_colliders[static_cast<size_t>(slot)];
    record.inUse = true;
    record.collider = collider;
    record.placement = placement;
    record.bodySlot = rigidbody ? rigidbody->m_slot : -1;
    m_contacts.Track(slot, collider);
    record.rawLayer = collider.GetSceneObject().Layer();
    record.layer = EffectiveLayer(record.rawLayer, collider);
    if (placement == Placement::STATIC) CreateOwnBody(record, collider);
    b2Body& host = record.ownBody ? *record.ownBody : *m_bodies[static_cast<size_t>(record.bodySlot)].body;
    CreateFixture(record, collider, host, slot);
    if (rigidbody) m_bodies[static_cast<size_t>(record.bodySlot)].colliders.push_back(slot);
    collider.m_slot = slot;
}

void PhysicsWorld::CreateOwnBody(ColliderRecord& record, const Collider2D& collider) {
    Pose pose = PoseOf(collider.GetTransform());
    b2BodyDef definition;
    definition.type = b2_staticBody;
    if (record.placement == Placement::CARRIED) {
        // A carried trigger has its body's kind, so Box2D pairs it as it pairs that body (one side of every
        // contact dynamic); a carried solid part pushes without being pushed.
        Rigidbody2D* rigidbody = m_bodies[static_cast<size_t>(record.bodySlot)].rigidbody.Get();
        bool dynamic = rigidbody && rigidbody->BodyType() == RigidbodyType2D::DYNAMIC && collider.IsTrigger();
        definition.type = dynamic ? b2_dynamicBody : b2_kinematicBody;
    }
    definition.position = ToMetres(pose.position);
    definition.angle = ToRadians(pose.rotation);
    definition.fixedRotation = true;
    definition.gravityScale = 0.0f;
    record.ownBody = m_world->CreateBody(&definition);
    record.ownPose = pose;
}

void PhysicsWorld::CreateFixture(ColliderRecord& record, const Collider2D& collider, b2Body& host, int slot) {
    FittedShape fitted = FitShape(collider, FrameOf(record, collider));
    b2FixtureDef definition;
    definition.shape = &fitted.Shape();
    definition.isSensor = collider.IsTrigger();
    definition.density = collider.IsTrigger() ? 0.0f : SOLID_DENSITY;
    definition.friction = 0.0f;
    definition.userData.pointer = static_cast<uintptr_t>(slot);
    record.fixture = host.CreateFixture(&definition);
    record.fit = KeyOf(record, collider);
}

void PhysicsWorld::GiveOwnBody(ColliderRecord& record, const Collider2D& collider) {
    // The pairs it had stay entered: the next step either touches them again, confirming them, or they end.
    record.fixture->GetBody()->DestroyFixture(record.fixture);
    record.placement = Placement::CARRIED;
    CreateOwnBody(record, collider);
    CreateFixture(record, collider, *record.ownBody, collider.m_slot);
    m_contacts.KeepUntilConfirmed(collider.m_slot, m_stepsTaken);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (collider.m_slot < 0) return;
    const int slot = collider.m_slot;
    ColliderRecord& record = m_colliders[static_cast<size_t>(slot)];
    const std::vector<ContactReports::Partner> partners = m_contacts.Release(slot);
    if (record.ownBody) {
        m_world->DestroyBody(record.ownBody);
    } else {
        record.fixture->GetBody()->DestroyFixture(record.fixture);
    }
    if (record.bodySlot >= 0) std::erase(m_bodies[static_cast<size_t>(record.bodySlot)].colliders, slot);
    record = ColliderRecord{};
    m_freeColliders.push_back(slot);
    collider.m_slot = -1;

    m_contacts.ReportExits(collider, partners);
}

void PhysicsWorld::RefitCollider(Collider2D& collider) {
    if (collider.m_slot < 0) return;
    if (!Refit(m_colliders[static_cast<size_t>(collider.m_slot)], collider)) Reattach(collider);
}

Rigidbody2D* PhysicsWorld::RigidbodyOf(const Collider2D& collider) const {
    if (collider.m_slot < 0) return nullptr;
    int bodySlot = m_colliders[static_cast<size_t>(collider.m_slot)].bodySlot;
    return bodySlot >= 0 ? m_bodies[static_cast<size_t>(bodySlot)].rigidbody.Get() : nullptr;
}

bool PhysicsWorld::Contains(const Collider2D& collider, Vector2 point) const {
    if (collider.m_slot < 0) return false;
    return m_colliders[static_cast<size_t>(collider.m_slot)].fixture->TestPoint(ToMetres(point));
}

void PhysicsWorld::FlushPendingColliders() {
    if (m_pending.empty()) return;
    std::vector<Ref<Collider2D>> pending;
    pending.swap(m_pending);
    for (const Ref<Collider2D>& ref : pending) {
        if (Collider2D* collider = ref.Get()) AddCollider(*collider);
    }
}

Collider2D* PhysicsWorld::ColliderOf(b2Fixture& fixture) const {
    return m_colliders[SlotOf(fixture)].collider.Get();
}

PhysicsWorld::Pose PhysicsWorld::PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

Rigidbody2D* PhysicsWorld::NearestSimulatedBody(const Collider2D& collider) const {
    for (const SceneObject* object = &collider.GetSceneObject(); object; object = object->Parent()) {
        Rigidbody2D* rigidbody = object->GetComponent<Rigidbody2D>();
        if (rigidbody && rigidbody->m_slot >= 0 && !m_bodies[static_cast<size_t>(rigidbody->m_slot)].removing) {
            return rigidbody;
        }
    }
    return nullptr;
}

const Transform& PhysicsWorld::FrameOf(const ColliderRecord& record, const Collider2D& collider) const {
    if (record.placement == Placement::COMPOUND) {
        if (Rigidbody2D* rigidbody = m_bodies[static_cast<size_t>(record.bodySlot)].rigidbody.Get()) {
            return rigidbody->GetTransform();
        }
    }
    return collider.GetTransform();
}

PhysicsWorld::FitKey PhysicsWorld::KeyOf(const ColliderRecord& record, const Collider2D& collider) const {
    FitKey key;
    key.scale = collider.GetTransform().LossyScale();
    if (record.placement != Placement::COMPOUND) return key;
    // From the local transforms between the collider and its body, not from world positions: those carry the
    // rounding of wherever the body is, and a part that never moved must keep exactly the same key.
    const SceneObject& body = FrameOf(record, collider).GetSceneObject();
    for (const SceneObject* object = &collider.GetSceneObject(); object && object != &body; object = object->Parent()) {
        const Transform& local = object->GetTransform();
        Vector2 scale = local.LocalScale();
        key.origin =
            local.LocalPosition() + Rotated({key.origin.x * scale.x, key.origin.y * scale.y}, local.LocalRotation());
        key.rotation += local.LocalRotation();
    }
    return key;
}

bool PhysicsWorld::Refit(ColliderRecord& record, const Collider2D& collider) {
    FittedShape fitted = FitShape(collider, FrameOf(record, collider));
    b2Shape* shape = record.fixture->GetShape();
    if (fitted.circle) {
        *static_cast<b2CircleShape*>(shape) = fitted.circleShape;
    } else {
        auto* polygon = static_cast<b2PolygonShape*>(shape);
        if (polygon->m_count != fitted.polygonShape.m_count) return false;
        *polygon = fitted.polygonShape;
    }
    record.fit = KeyOf(record, collider);
    b2Body* body = record.fixture->GetBody();
    // Placing the body where it is refreshes its fixtures in the broad-phase and keeps their contacts, so a
    // trigger that grows or swings reports only what it newly touches or leaves.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (body->GetType() == b2_dynamicBody && !record.fixture->IsSensor()) body->ResetMassData();
    return true;
}

void PhysicsWorld::Reattach(Collider2D& collider) {
    RemoveCollider(collider);
    AddCollider(collider);
}

void PhysicsWorld::AdoptColliders(Rigidbody2D& rigidbody) {
    std::vector<Collider2D*> found;
    rigidbody.GetSceneObject().GetComponentsInChildren(found);
    std::vector<Ref<Collider2D>> colliders(found.begin(), found.end());
    for (const Ref<Collider2D>& ref : colliders) {
        Collider2D* collider = ref.Get();
        if (!collider || collider->m_slot < 0 || rigidbody.m_slot < 0) continue;
        if (NearestSimulatedBody(*collider) == &rigidbody && RigidbodyOf(*collider) != &rigidbody) Reattach(*collider);
    }
}

void PhysicsWorld::FollowLayer(ColliderRecord& record, const Collider2D& collider) {
    const int raw = collider.GetSceneObject().Layer();
    if (raw == record.rawLayer) return;
    record.rawLayer = raw;
    const int layer = EffectiveLayer(raw, collider);
    if (layer == record.layer) return;
    record.layer = layer;
    // Box2D asks the filter again for this fixture's contacts and pairs at the next step.
    record.fixture->Refilter();
}

void PhysicsWorld::StartMoves(float delta) {
    for (BodyRecord& record : m_bodies) {
        Rigidbody2D* rigidbody = record.inUse ? record.rigidbody.Get() : nullptr;
        if (!rigidbody) continue;
        b2Body& body = *record.body;
        record.stepStart = {body.GetPosition().x, body.GetPosition().y};
        record.stepStartAngle = body.GetAngle();
        if (!rigidbody->m_hasMoveTarget) continue;
        rigidbody->m_hasMoveTarget = false;
        // The body gets the velocity that carries it to the target in one step; the old one comes back after.
        b2Vec2 velocity = ToMetres(rigidbody->m_moveTarget) - body.GetPosition();
        velocity *= 1.0f / delta;
        record.velocityBeforeMove = {body.GetLinearVelocity().x, body.GetLinearVelocity().y};
        record.moving = true;
        body.SetLinearVelocity(velocity);
    }
}

void PhysicsWorld::WriteBackBodies() {
    for (BodyRecord& record : m_bodies) {
        Rigidbody2D* rigidbody = record.inUse ? record.rigidbody.Get() : nullptr;
        if (!rigidbody) continue;
        b2Body& body = *record.body;
        if (record.moving) {
            body.SetLinearVelocity({record.velocityBeforeMove.x, record.velocityBeforeMove.y});
            record.moving = false;
        }
        const b2Vec2& position = body.GetPosition();
        record.moved = position.x != record.stepStart.x || position.y != record.stepStart.y ||
                       body.GetAngle() != record.stepStartAngle;
        if (!record.moved) continue;
        Transform& transform = rigidbody->GetTransform();
        transform.SetPosition(ToPixels(position));
        if (!rigidbody->m_fixedRotation) transform.SetRotation(ToDegrees(body.GetAngle()));
        record.synced = PoseOf(transform);
    }
}

void PhysicsWorld::FollowMovedBodies() {
    for (ColliderRecord& record : m_colliders) {
        if (!record.inUse || record.placement != Placement::CARRIED) continue;
        if (!m_bodies[static_cast<size_t>(record.bodySlot)].moved) continue;
        if (Collider2D* collider = record.collider.Get()) FollowTransform(record, *collider);
    }
}

void PhysicsWorld::FollowTransform(ColliderRecord& record, const Collider2D& collider) {
    Pose pose = PoseOf(collider.GetTransform());
    if (pose == record.ownPose) return;
    record.ownBody->SetTransform(ToMetres(pose.position), ToRadians(pose.rotation));
    record.ownPose = pose;
}

void PhysicsWorld::Queue(bool enter, b2Contact& contact) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    const bool trigger = fixtureA.IsSensor() || fixtureB.IsSensor();
    ContactReports::Contact where;
    where.relativeVelocity =
        ToPixels(fixtureB.GetBody()->GetLinearVelocity() - fixtureA.GetBody()->GetLinearVelocity());
    if (enter && !trigger && contact.GetManifold()->pointCount > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        where.point = ToPixels(manifold.points[0]);
        where.normal = {manifold.normal.x, manifold.normal.y};
    }
    m_contacts.Queue(enter, trigger, static_cast<int>(SlotOf(fixtureA)), static_cast<int>(SlotOf(fixtureB)), where);
}

}  // namespace engine
