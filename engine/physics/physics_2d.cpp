/*
 * Answers ray, circle and box queries in pixels by running them through Box2D on the current
 * engine's physics world. Raycasts go through `CastRay` and overlaps through `Overlap`; both put
 * pending colliders into the world first, then hand Box2D a collector whose callback maps each
 * fixture back to its collider and filters it. The callback's return value steers the search, so
 * it decides whether Box2D goes on, shortens the ray or stops. Results land in a vector the caller
 * owns, and the single-result functions take its first entry.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <box2d/box2d.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Shorter rays hit nothing: Box2D cannot cast a ray that ends where it starts.
constexpr float MIN_RAY_DISTANCE = 1.0e-3f;

// The layer is read from the scene object at query time, so a layer change counts here before the
// next step refilters contacts. An out-of-range layer falls back to 0, as it does for collisions.
// Layer 5 with mask 0x20 passes, since 0x20 >> 5 leaves bit 0 set.
bool Admits(const Collider2D& collider, const b2Fixture& fixture, uint32_t layerMask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::IGNORE && fixture.IsSensor()) return false;
    int layer = collider.GetSceneObject().Layer();
    if (!LayerTable::IsValid(layer)) layer = 0;
    return ((layerMask >> layer) & 1u) != 0;
}

/// Collects the hits of one ray: the nearest only, or all of them.
class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(const PhysicsWorld& world, uint32_t layerMask, QueryTriggers triggers, bool nearestOnly,
                 float distance, std::vector<RaycastHit2D>& hits)
        : m_world(world),
          m_layerMask(layerMask),
          m_triggers(triggers),
          m_nearestOnly(nearestOnly),
          m_distance(distance),
          m_hits(hits) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = m_world.ColliderOf(*fixture);
        // Returning -1 makes Box2D skip this fixture and keep the ray as it is, so filtered
        // colliders do not block what lies behind them.
        if (!collider || !Admits(*collider, *fixture, m_layerMask, m_triggers)) return -1.0f;
        RaycastHit2D hit;
        hit.collider = collider;
        hit.point = ToPixels(point);
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        // `m_distance` is the length really cast, after clamping: a fraction of 0.25 on a 200
        // pixel ray gives 50.
        hit.distance = fraction * m_distance;
        if (!m_nearestOnly) {
            m_hits.push_back(hit);
            // Returning 1 leaves the ray at full length so farther fixtures are still reported.
            // They arrive in no distance order, which is why `CastRay` sorts.
            return 1.0f;
        }
        // Box2D keeps clipping the ray to the fraction returned, so the last hit kept is the nearest.
        m_hits.assign(1, hit);
        return fraction;
    }

private:
    const PhysicsWorld& m_world;
    uint32_t m_layerMask;
    QueryTriggers m_triggers;
    bool m_nearestOnly;
    float m_distance;
    std::vector<RaycastHit2D>& m_hits;  // the caller's, for the cast
};

void CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask, QueryTriggers triggers,
             bool nearestOnly, std::vector<RaycastHit2D>& hits) {
    // Cleared before any check, so a refused ray leaves no hits from an earlier call.
    hits.clear();
    // NaN needs its own test because `distance < 0.0f` is false for it. Infinity passes and is cut
    // to `MAX_RAY_DISTANCE` below.
    if (!origin.IsFinite() || !direction.IsFinite() || std::isnan(distance) || distance < 0.0f) {
        Log::Error("Physics2D: no ray from ({}, {}) along ({}, {}) over {}", origin.x, origin.y, direction.x,
                   direction.y, distance);
        return;
    }
    Vector2 unit = direction.Normalized();
    if (unit == Vector2::Zero()) {
        Log::Warning("Physics2D: a ray from ({}, {}) without direction hits nothing", origin.x, origin.y);
        return;
    }
    distance = std::min(distance, Physics2D::MAX_RAY_DISTANCE);
    if (distance < MIN_RAY_DISTANCE) return;
    PhysicsWorld& world = Physics2D::World();
    // A pending collider has no fixture yet, so without this the ray would miss it.
    world.FlushPendingColliders();
    RayCollector collector(world, layerMask, triggers, nearestOnly, distance, hits);
    world.Native().RayCast(&collector, ToMetres(origin), ToMetres(origin + unit * distance));
    // Matters only when all hits are collected; a nearest-only cast holds one at most. Equal
    // fractions keep the order Box2D reported them in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
}

/// Collects the colliders overlapping one query shape: the first only, or all of them.
class OverlapCollector final : public b2QueryCallback {
public:
    OverlapCollector(const PhysicsWorld& world, const b2Shape& shape, const b2Transform& placement, uint32_t layerMask,
                     QueryTriggers triggers, bool firstOnly, std::vector<Collider2D*>& results)
        : m_world(world),
          m_shape(shape),
          m_placement(placement),
          m_layerMask(layerMask),
          m_triggers(triggers),
          m_firstOnly(firstOnly),
          m_results(results) {}

    // Box2D calls this for fixtures whose bounding boxes meet the query's, so the exact shape test
    // still has to follow. True continues the search and false ends it; with `m_firstOnly` the
    // result is whichever match comes up first, not the nearest.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = m_world.ColliderOf(*fixture);
        if (!collider || !Admits(*collider, *fixture, m_layerMask, m_triggers)) return true;
        // Child index 0 is enough, because colliders are fitted as circles or polygons and these
        // have a single child. With one fixture per collider, none is listed twice.
        if (!b2TestOverlap(&m_shape, 0, fixture->GetShape(), 0, m_placement, fixture->GetBody()->GetTransform())) {
            return true;
        }
        m_results.push_back(collider);
        return !m_firstOnly;
    }

private:
    const PhysicsWorld& m_world;
    const b2Shape& m_shape;
    b2Transform m_placement;
    uint32_t m_layerMask;
    QueryTriggers m_triggers;
    bool m_firstOnly;
    std::vector<Collider2D*>& m_results;  // the caller's, for the query
};

void Overlap(const b2Shape& shape, const b2Transform& placement, uint32_t layerMask, QueryTriggers triggers,
             bool firstOnly, std::vector<Collider2D*>& results) {
    results.clear();
    PhysicsWorld& world = Physics2D::World();
    world.FlushPendingColliders();
    b2AABB box;
    shape.ComputeAABB(&box, placement, 0);
    OverlapCollector collector(world, shape, placement, layerMask, triggers, firstOnly, results);
    world.Native().QueryAABB(&collector, box);
}

void OverlapCircleInto(Vector2 point, float radius, uint32_t layerMask, QueryTriggers triggers, bool firstOnly,
                       std::vector<Collider2D*>& results) {
    // `Overlap` clears too, but the early return below never gets there.
    results.clear();
    if (!point.IsFinite() || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics2D: no circle of radius {} around ({}, {})", radius, point.x, point.y);
        return;
    }
    b2CircleShape circle;
    circle.m_radius = ToMetres(radius);
    // The circle's own centre stays at the local origin, so the placement alone positions it.
    b2Transform placement(ToMetres(point), b2Rot(0.0f));
    Overlap(circle, placement, layerMask, triggers, firstOnly, results);
}

}  // namespace

// Looked up on each call, so it follows a change of the current engine.
PhysicsWorld& Physics2D::World() {
    Engine& engine = Engine::Current();
    return engine.GetOrAddSystem<PhysicsWorld>(engine);
}

// The matrix stores "collides", hence the negation.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().SetLayerCollision(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // `Collides` reads an out-of-range layer as 0, so without this check layers 40 and 3 would get
    // the answer for 0 and 3.
    if (!LayerTable::IsValid(a) || !LayerTable::IsValid(b)) {
        Log::Error("Physics2D: no collision setting for layers {} and {}, out of range 0..{}", a, b,
                   LayerTable::LAYER_COUNT - 1);
        return false;
    }
    return !World().Layers().Collides(a, b);
}

// Exit handlers may run before this returns: a collider whose shape cannot be refitted in place is
// taken out and added again.
void Physics2D::SyncTransforms() {
    PhysicsWorld& world = World();
    world.FlushPendingColliders();
    world.SyncTransforms();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                QueryTriggers triggers) {
    std::vector<RaycastHit2D> hits;
    CastRay(origin, direction, distance, layerMask, triggers, true, hits);
    // The empty hit has no collider and so tests false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

void Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits,
                           uint32_t layerMask, QueryTriggers triggers) {
    CastRay(origin, direction, distance, layerMask, triggers, false, hits);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t layerMask, QueryTriggers triggers) {
    std::vector<Collider2D*> results;
    OverlapCircleInto(point, radius, layerMask, triggers, true, results);
    return results.empty() ? nullptr : results.front();
}

void Physics2D::OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& results, uint32_t layerMask,
                                 QueryTriggers triggers) {
    OverlapCircleInto(point, radius, layerMask, triggers, false, results);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t layerMask,
                                  QueryTriggers triggers) {
    if (!point.IsFinite() || !size.IsFinite() || !std::isfinite(angle) || size.x < 0.0f || size.y < 0.0f) {
        Log::Error("Physics2D: no box of size ({}, {}) at ({}, {}) turned {}", size.x, size.y, point.x, point.y, angle);
        return nullptr;
    }
    b2PolygonShape box;
    // `SetAsBox` takes half sizes around the local origin: 100 by 40 pixels goes in as 50 by 20,
    // converted to metres. Position and angle come from the placement.
    box.SetAsBox(ToMetres(size.x * 0.5f), ToMetres(size.y * 0.5f));
    // Query boxes are exact: no skin around them.
    box.m_radius = 0.0f;
    b2Transform placement(ToMetres(point), b2Rot(ToRadians(angle)));
    std::vector<Collider2D*> results;
    Overlap(box, placement, layerMask, triggers, true, results);
    return results.empty() ? nullptr : results.front();
}

}  // namespace engine
