#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class PhysicsWorld;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { HIT, IGNORE };

/// What a ray hit: the collider, where, the surface normal there and how far along the ray.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;          // world pixels
    Vector2 normal;         // unit normal of the surface hit
    float distance = 0.0f;  // pixels from the origin
    float fraction = 0.0f;  // of the distance cast

    /// Whether the ray hit a collider that still exists.
    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// The physics of the current engine: its world, the layer collision matrix and the queries. Units are pixels,
/// angles degrees. Queries see colliders where the last physics step (or `SyncTransforms`) left them, plus those
/// enabled since; a ray that starts inside a shape does not hit that shape.
class Physics2D final {
public:
    static constexpr float PIXELS_PER_METRE = 100.0f;
    /// How far a ray "without limit" reaches, pixels.
    static constexpr float MAX_RAY_DISTANCE = 1.0e6f;

    /// The current engine's physics world, added to the engine as a frame system on first use.
    static PhysicsWorld& World();

    /// Stops (or, with false, resumes) contacts between colliders on layers a and b; pairs touching now report
    /// exits after the next step. Out-of-range layers are logged and ignored.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Writes transforms moved since the last step to their bodies and shapes, so queries see them at once.
    static void SyncTransforms();

    /// The nearest collider on a layer of `layerMask` along `direction` within `distance` pixels; none (logged)
    /// for a zero direction, a negative distance or a point that is not finite.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = MAX_RAY_DISTANCE,
                                uint32_t layerMask = LayerMask::EVERYTHING,
                                QueryTriggers triggers = QueryTriggers::HIT);
    /// Every hit along the ray, nearest first, into `hits` (cleared first).
    static void RaycastAll(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits,
                           uint32_t layerMask = LayerMask::EVERYTHING, QueryTriggers triggers = QueryTriggers::HIT);
    /// A collider overlapping the circle of `radius` pixels around `point`, or null.
    static Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = LayerMask::EVERYTHING,
                                     QueryTriggers triggers = QueryTriggers::HIT);
    /// Every collider overlapping the circle, into `results` (cleared first).
    static void OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& results,
                                 uint32_t layerMask = LayerMask::EVERYTHING,
                                 QueryTriggers triggers = QueryTriggers::HIT);
    /// A collider overlapping the box of `size` pixels centred on `point` and turned `angle` degrees, or null.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t layerMask = LayerMask::EVERYTHING,
                                  QueryTriggers triggers = QueryTriggers::HIT);
};

}  // namespace engine
