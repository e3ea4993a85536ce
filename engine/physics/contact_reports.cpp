/*
 * Turns contact changes queued during a physics step into enter and exit callbacks afterwards.
 * Queue records changes by slot, Deliver applies them to the partner lists and notifies both
 * objects, and EndUnconfirmedPairs closes pairs that a move kept open but the next step did not
 * confirm. A pair is listed on both sides, and an enter or exit is sent only when those lists
 * change. Handlers may destroy colliders or alter the world, so lists are updated before callbacks
 * and references are checked again between them.
 */
#include "engine/physics/contact_reports.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"

namespace engine {

void ContactReports::Track(int slot, Collider2D& collider) {
    const auto index = static_cast<size_t>(slot);
    if (index >= m_pairs.size()) m_pairs.resize(index + 1);
    Pairs& pairs = m_pairs[index];
    // Slots are reused, so whatever the last holder left is wiped. The fresh serial is what tells
    // this stay in the slot from earlier ones.
    pairs = Pairs{};
    pairs.collider = collider;
    pairs.serial = m_nextSerial++;
}

std::vector<ContactReports::Partner> ContactReports::Release(int slot) {
    Pairs& pairs = At(slot);
    // Moved out first, because the reset below would otherwise destroy the list.
    std::vector<Partner> partners = std::move(pairs.partners);
    pairs = Pairs{};
    return partners;
}

void ContactReports::ReportExits(Collider2D& collider, const std::vector<Partner>& partners) {
    const Ref<Collider2D> self = collider;
    // Every pair ends before any handler runs, so a handler sees the world as it now is.
    for (const Partner& partner : partners) {
        Collider2D* other = partner.other.Get();
        // A partner that has left the world too has slot -1 and so no entry to edit.
        if (!other || other->m_slot < 0) continue;
        std::erase_if(Of(*other).partners, [&](const Partner& p) { return p.other == self; });
    }
    const Contact noContact;
    for (const Partner& partner : partners) {
        Collider2D* own = self.Get();
        // A handler may have destroyed this collider, and Notify needs both sides alive.
        if (!own) break;
        if (Collider2D* other = partner.other.Get()) Notify(false, partner.trigger, *own, *other, noContact);
    }
}

void ContactReports::KeepUntilConfirmed(int slot, uint64_t stepsTaken) {
    Pairs& pairs = At(slot);
    pairs.unconfirmed.clear();
    for (const Partner& partner : pairs.partners)
        pairs.unconfirmed.push_back(partner.other);
    // Called with 7 steps taken, this stores 8: a check at 7 leaves the pairs alone, and the check
    // at 8 ends those still unconfirmed.
    pairs.confirmAfterStep = stepsTaken + 1;
}

void ContactReports::Queue(bool enter, bool trigger, int slotA, int slotB, const Contact& contact) {
    const Pairs& a = At(slotA);
    const Pairs& b = At(slotB);
    // Serials are copied now, so Deliver can tell whether either collider has left or re-entered
    // since.
    m_reports.push_back(Report{enter, trigger, a.collider, b.collider, a.serial, b.serial, contact});
}

void ContactReports::Deliver() {
    std::vector<Report> reports;
    // Handlers run from the local list, so a report they cause to be queued cannot disturb this
    // loop and waits for the next delivery.
    reports.swap(m_reports);
    for (const Report& report : reports)
        Deliver(report);
    // Keep the buffer for the next step.
    reports.clear();
    // Skipped when new reports arrived meanwhile, since the swap would discard them with the local
    // list.
    if (m_reports.empty()) m_reports.swap(reports);
}

void ContactReports::EndUnconfirmedPairs(uint64_t stepsTaken) {
    // Gathered before any callback, because a handler that adds a collider can resize m_pairs
    // during the loop.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;
    for (Pairs& pairs : m_pairs) {
        if (pairs.unconfirmed.empty() || pairs.confirmAfterStep > stepsTaken) continue;
        for (const Ref<Collider2D>& other : pairs.unconfirmed)
            ended.emplace_back(pairs.collider, other);
        pairs.unconfirmed.clear();
    }
    const Contact noContact;
    for (const auto& [refA, refB] : ended) {
        Collider2D* a = refA.Get();
        Collider2D* b = refB.Get();
        bool trigger = false;
        // If both colliders moved, the pair is gathered twice; the second removal finds nothing,
        // so the exit is reported once.
        if (a && b && RemovePartners(*a, *b, trigger)) Notify(false, trigger, *a, *b, noContact);
    }
}

ContactReports::Pairs& ContactReports::Of(const Collider2D& collider) {
    return At(collider.m_slot);
}

ContactReports::Pairs& ContactReports::At(int slot) {
    assert(slot >= 0 && static_cast<size_t>(slot) < m_pairs.size());
    return m_pairs[static_cast<size_t>(slot)];
}

bool ContactReports::IsCurrent(const Collider2D& collider, uint64_t serial) {
    return collider.m_slot >= 0 && Of(collider).serial == serial;
}

void ContactReports::Deliver(const Report& report) {
    Collider2D* a = report.a.Get();
    Collider2D* b = report.b.Get();
    if (!a || !b) return;
    bool trigger = report.trigger;
    if (report.enter) {
        // A collider taken out (or out and back in) since the step has already reported its end of the pair.
        if (!IsCurrent(*a, report.serialA) || !IsCurrent(*b, report.serialB)) return;
        if (!AddPartners(*a, *b, trigger)) {
            // The pair was already entered, so touching again only confirms it and handlers get no
            // second enter.
            Confirm(*a, *b);
            return;
        }
    } else if (!RemovePartners(*a, *b, trigger)) {
        // The pair has already ended or never was entered. Exits are matched by partner list, not
        // by serial.
        return;
    }
    Notify(report.enter, trigger, *a, *b, report.contact);
}

bool ContactReports::AddPartners(Collider2D& a, Collider2D& b, bool trigger) {
    std::vector<Partner>& ofA = Of(a).partners;
    const Ref<Collider2D> refB = b;
    // Looking at one side is enough, as pairs are added to both lists together.
    if (std::any_of(ofA.begin(), ofA.end(), [&](const Partner& p) { return p.other == refB; })) return false;
    ofA.push_back({refB, trigger});
    Of(b).partners.push_back({Ref<Collider2D>(a), trigger});
    return true;
}

void ContactReports::Confirm(Collider2D& a, Collider2D& b) {
    const Ref<Collider2D> refA = a;
    const Ref<Collider2D> refB = b;
    // Either collider may be the one that moved, so the pair is cleared from both lists.
    std::erase(Of(a).unconfirmed, refB);
    std::erase(Of(b).unconfirmed, refA);
}

bool ContactReports::RemovePartners(Collider2D& a, Collider2D& b, bool& trigger) {
    if (a.m_slot < 0 || b.m_slot < 0) return false;
    std::vector<Partner>& ofA = Of(a).partners;
    const Ref<Collider2D> refA = a;
    const Ref<Collider2D> refB = b;
    auto it = std::find_if(ofA.begin(), ofA.end(), [&](const Partner& p) { return p.other == refB; });
    if (it == ofA.end()) return false;
    // The exit uses the kind recorded at entry, so enter and exit hooks match even if the trigger
    // setting has changed.
    trigger = it->trigger;
    ofA.erase(it);
    std::erase_if(Of(b).partners, [&](const Partner& p) { return p.other == refA; });
    return true;
}

void ContactReports::Notify(bool enter, bool trigger, Collider2D& a, Collider2D& b, const Contact& contact) {
    const Ref<Collider2D> refA = a;
    const Ref<Collider2D> refB = b;
    const char* hook = trigger ? (enter ? "OnTriggerEnter2D" : "OnTriggerExit2D")
                               : (enter ? "OnCollisionEnter2D" : "OnCollisionExit2D");
    auto deliverTo = [&](Collider2D& own, Collider2D& other, Vector2 normal, Vector2 relativeVelocity) {
        std::vector<Component*> components;
        own.GetSceneObject().GetComponents(components);
        // Held as references rather than raw pointers, because one handler may destroy a component
        // that is still waiting its turn.
        const std::vector<Ref<Component>> receivers(components.begin(), components.end());
        for (const Ref<Component>& receiver : receivers) {
            // A handler may destroy either collider; the pair is then over for everyone after it.
            if (!refA || !refB) return false;
            Component* component = receiver.Get();
            if (!component) continue;
            Guarded(component->Name(), hook, [&] {
                if (trigger) {
                    if (enter) {
                        component->OnTriggerEnter2D(other);
                    } else {
                        component->OnTriggerExit2D(other);
                    }
                    return;
                }
                Collision2D collision(other, own, contact.point, normal, relativeVelocity);
                if (enter) {
                    component->OnCollisionEnter2D(collision);
                } else {
                    component->OnCollisionExit2D(collision);
                }
            });
        }
        return true;
    };
    // The contact is stored from a to b, while each side expects the normal towards itself and the
    // other's velocity relative to its own. With normal (1, 0), a receives (-1, 0) and b receives
    // (1, 0). False means a collider died, so b's side is skipped.
    if (deliverTo(a, b, -contact.normal, contact.relativeVelocity)) {
        deliverTo(b, a, contact.normal, -contact.relativeVelocity);
    }
}

}  // namespace engine
