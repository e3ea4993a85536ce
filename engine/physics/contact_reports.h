#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {

class Collider2D;

/// The trigger and collision reports of one physics world: contact changes queued during the step, the pairs
/// each collider has reported entering and not yet leaving, and the delivery to the components of both objects.
/// It keeps one entry per collider slot of the world. Internal to engine/physics: `PhysicsWorld` owns it.
class ContactReports final {
public:
    /// A pair a collider is in.
    struct Partner {
        Ref<Collider2D> other;
        bool trigger = false;
    };
    /// What the step saw of a contact; zero where it saw nothing (a collider turning off).
    struct Contact {
        Vector2 point;             // solid enter only: world point, pixels
        Vector2 normal;            // solid enter only: from a to b
        Vector2 relativeVelocity;  // of b relative to a, pixels per second
    };

    /// `collider` took `slot`: it starts with no pairs and a serial of its own, so reports queued about an
    /// earlier holder of the slot are dropped.
    void Track(int slot, Collider2D& collider);
    /// The collider in `slot` leaves the world: its pairs are handed back, to be ended by `ReportExits` once the
    /// world has let go of it.
    std::vector<Partner> Release(int slot);
    /// Ends each pair of `collider`, which has left the world, on the partner's side first, then reports the exits
    /// to both sides.
    void ReportExits(Collider2D& collider, const std::vector<Partner>& partners);
    /// The collider in `slot` moved onto a body of its own: its pairs stay entered until the step after
    /// `stepsTaken` either touches them again or not.
    void KeepUntilConfirmed(int slot, uint64_t stepsTaken);

    /// Queues a contact change of the step between the colliders in two slots.
    void Queue(bool enter, bool trigger, int slotA, int slotB, const Contact& contact);
    /// Delivers what the step queued, in order.
    void Deliver();
    /// Ends the pairs kept through a move that the step after it did not touch again.
    void EndUnconfirmedPairs(uint64_t stepsTaken);

private:
    struct Pairs {
        Ref<Collider2D> collider;
        uint64_t serial = 0;
        /// Colliders it has reported entering with and not yet leaving.
        std::vector<Partner> partners;
        /// Partners kept when it moved onto its own body, not yet touched again by the step after.
        std::vector<Ref<Collider2D>> unconfirmed;
        uint64_t confirmAfterStep = 0;
    };

    /// A contact change queued during the step, delivered after it.
    struct Report {
        bool enter = false;
        bool trigger = false;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        uint64_t serialA = 0;
        uint64_t serialB = 0;
        Contact contact;
    };

    /// The entry of a tracked collider or slot; only `Track` adds entries, so references stay valid.
    Pairs& Of(const Collider2D& collider);
    Pairs& At(int slot);
    /// Whether the collider is still in the world as it was when the report was queued.
    bool IsCurrent(const Collider2D& collider, uint64_t serial);
    void Deliver(const Report& report);
    bool AddPartners(Collider2D& a, Collider2D& b, bool trigger);
    /// A pair entered again after one of its colliders moved onto its own body: it goes on.
    void Confirm(Collider2D& a, Collider2D& b);
    /// Ends the pair; false when it was not reported as entered. `trigger` gets the kind it entered as.
    bool RemovePartners(Collider2D& a, Collider2D& b, bool& trigger);
    static void Notify(bool enter, bool trigger, Collider2D& a, Collider2D& b, const Contact& contact);

    std::vector<Pairs> m_pairs;  // by collider slot
    std::vector<Report> m_reports;
    uint64_t m_nextSerial = 1;
};

}  // namespace engine
