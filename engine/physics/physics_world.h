#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/core/vector2.h"
#include "engine/physics/contact_reports.h"
#include "engine/physics/layer_table.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Engine;
class Rigidbody2D;
class Transform;

/// The Box2D world of one engine, in pixels (`Physics2D::PIXELS_PER_METRE`), without gravity. In each fixed step it
/// writes moved transforms to the bodies, steps, writes the bodies back to their transforms and then has its
/// `ContactReports` deliver the trigger and collision reports that the step queued. Internal to engine/physics: its
/// components register here; game code goes through `Physics2D` and the components.
class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of `engine`, or null while it has none.
    static PhysicsWorld* Find(const Engine& engine);
    /// The world of the current engine, or null when there is no engine or no world yet.
    static PhysicsWorld* FindCurrent();

    void FixedStep() override;

    const LayerTable& Layers() const { return m_layers; }
    LayerTable& Layers() { return m_layers; }
    /// Sets whether two layers collide and refilters the colliders on them.
    void SetLayerCollision(int a, int b, bool collide);
    /// Writes transforms moved since the last step to the bodies, follows layer changes and refits shapes whose
    /// scale or placement changed. The step does it first.
    void SyncTransforms();

    void AddBody(Rigidbody2D& rigidbody);
    /// Takes the body out: its colliders report exits at once and wait for another body (or none) until the next
    /// step or query.
    void RemoveBody(Rigidbody2D& rigidbody);
    b2Body* NativeBody(const Rigidbody2D& rigidbody) const;

    void AddCollider(Collider2D& collider);
    /// Takes the collider out and reports exits to both sides of every pair it was in, at once.
    void RemoveCollider(Collider2D& collider);
    /// Refits a simulated collider's shape after its size, offset or points changed.
    void RefitCollider(Collider2D& collider);
    /// The rigidbody a simulated collider moves with; null when it is static or not simulated.
    Rigidbody2D* RigidbodyOf(const Collider2D& collider) const;
    /// Whether a simulated collider's shape holds the world point (pixels); false when it is not simulated.
    bool Contains(const Collider2D& collider, Vector2 point) const;
    /// Gives colliders left without a body by `RemoveBody` their new one; steps and queries do it first.
    void FlushPendingColliders();

    const b2World& Native() const { return *m_world; }
    /// The collider a fixture of this world belongs to.
    Collider2D* ColliderOf(b2Fixture& fixture) const;

private:
    class ContactListener;

    struct Pose {
        Vector2 position;
        float rotation = 0.0f;  // degrees
        friend bool operator==(const Pose&, const Pose&) = default;
    };

    /// What a fitted shape depends on besides the collider's own size: its scale and, for a part of a body on a
    /// child object, its placement in the body object's local space.
    struct FitKey {
        Vector2 origin;
        float rotation = 0.0f;
        Vector2 scale;
        friend bool operator==(const FitKey&, const FitKey&) = default;
    };

    enum class Placement {
        ON_BODY,   // on its rigidbody's object: a fixture of that body
        COMPOUND,  // on a child of its rigidbody's object, which has not moved relative to it: a fixture of the body
        CARRIED,   // on a child that moved relative to its rigidbody: its own body, following the child's transform
        STATIC,    // no rigidbody: its own static body, following the object's transform
    };

    struct BodyRecord {
        Ref<Rigidbody2D> rigidbody;
        b2Body* body = nullptr;  // owned by m_world
        Pose synced;             // the transform pose last written to or read from the body
        Vector2 stepStart;       // body position before the step, metres
        float stepStartAngle = 0.0f;
        Vector2 velocityBeforeMove;  // metres per second, while a MovePosition runs
        bool moving = false;         // a MovePosition runs this step
        bool moved = false;          // the last step moved it
        bool removing = false;
        bool inUse = false;
        std::vector<int> colliders;  // collider slots riding on it
    };

    struct ColliderRecord {
        Ref<Collider2D> collider;
        b2Fixture* fixture = nullptr;  // owned by its body
        b2Body* ownBody = nullptr;     // the body this collider alone rides on (CARRIED, STATIC); owned by m_world
        Placement placement = Placement::STATIC;
        int bodySlot = -1;  // the rigidbody it moves with, or -1
        Pose ownPose;       // last pose written to ownBody
        FitKey fit;
        int rawLayer = 0;  // its object's layer when last looked at
        int layer = 0;     // the layer it filters by (rawLayer, or 0 when that is out of range)
        bool inUse = false;
    };

    static Pose PoseOf(const Transform& transform);
    Rigidbody2D* NearestSimulatedBody(const Collider2D& collider) const;
    const Transform& FrameOf(const ColliderRecord& record, const Collider2D& collider) const;
    FitKey KeyOf(const ColliderRecord& record, const Collider2D& collider) const;
    /// Refits in place; false when the shape changed its number of points, which Box2D does not allow in place.
    bool Refit(ColliderRecord& record, const Collider2D& collider);
    void Reattach(Collider2D& collider);
    void CreateOwnBody(ColliderRecord& record, const Collider2D& collider);
    void CreateFixture(ColliderRecord& record, const Collider2D& collider, b2Body& host, int slot);
    /// Moves a part of a body that moved relative to it onto a body of its own, keeping the pairs it is in.
    void GiveOwnBody(ColliderRecord& record, const Collider2D& collider);
    void AdoptColliders(Rigidbody2D& rigidbody);
    void FollowLayer(ColliderRecord& record, const Collider2D& collider);

    void StartMoves(float delta);
    void WriteBackBodies();
    /// Carries the triggers on children of bodies that the step moved to where their transforms now are.
    void FollowMovedBodies();
    void FollowTransform(ColliderRecord& record, const Collider2D& collider);
    /// Hands a contact change of the step to the reports.
    void Queue(bool enter, b2Contact& contact);

    template <class Record>
    static int Allocate(std::vector<Record>& records, std::vector<int>& free);

    Engine& m_engine;  // owns this world as one of its systems
    LayerTable m_layers;
    std::unique_ptr<ContactListener> m_listener;  // declared before m_world, which calls it until destroyed
    std::unique_ptr<b2World> m_world;
    std::vector<BodyRecord> m_bodies;
    std::vector<int> m_freeBodies;
    std::vector<ColliderRecord> m_colliders;
    std::vector<int> m_freeColliders;
    std::vector<Ref<Collider2D>> m_pending;
    ContactReports m_contacts;
    uint64_t m_stepsTaken = 0;
    bool m_stepping = false;
};

}  // namespace engine
