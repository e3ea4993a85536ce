/*
 * Keeps the components of one loop in a vector, with each component storing its own index there.
 * Removal only blanks an entry, so indices do not shift under a running pass; compaction later
 * closes the gaps and rewrites the stored indices. The cursor doubles as the sign that a pass is
 * running.
 */
#include "core/framework/dispatch_list.h"

#include <bit>

#include "engine/core/log.h"

namespace {

constexpr int32_t NO_SLOT = -1;

}  // namespace

// The flag's bit position becomes the slot index: LOOP_SLOW_UPDATE is 4, which gives 2. The flag
// must have exactly one bit set.
DispatchList::DispatchList(UpdateLoop loop)
    : m_loop(static_cast<size_t>(std::countr_zero(static_cast<uint32_t>(loop)))) {}

bool DispatchList::Contains(const BehaviourBase& component) const {
    // A slot may be left over from a dispatcher that is gone: only the entry itself can confirm it.
    const int32_t slot = component.m_dispatchSlots[m_loop];
    return slot != NO_SLOT && static_cast<size_t>(slot) < m_entries.size() &&
           m_entries[static_cast<size_t>(slot)].GetObjectId() == component.GetObjectId();
}

void DispatchList::Add(BehaviourBase& component) {
    if (Contains(component)) {
        engine::Log::Warning("{}: already registered with the update dispatcher; it stays listed once",
                             component.Name());
        return;
    }
    component.m_dispatchSlots[m_loop] = static_cast<int32_t>(m_entries.size());
    m_entries.emplace_back(component);
}

void DispatchList::Remove(BehaviourBase& component) {
    if (!Contains(component)) return;
    const auto slot = static_cast<size_t>(component.m_dispatchSlots[m_loop]);
    m_entries[slot].Reset();
    component.m_dispatchSlots[m_loop] = NO_SLOT;
    ++m_holes;
    if (m_cursor == NO_PASS) {
        CompactIfSparse();
    } else if (slot <= m_cursor) {
        // A member at index 2 that removes itself while being called makes the pass skip the next
        // entry that is not a hole.
        ++m_skips;
    }
}

std::vector<BehaviourBase*> DispatchList::Members() const {
    std::vector<BehaviourBase*> members;
    for (const engine::Ref<BehaviourBase>& entry : m_entries) {
        if (BehaviourBase* member = entry.Get()) members.push_back(member);
    }
    return members;
}

// The cursor is left alone, so a running pass sees the length fall to zero and ends through
// EndPass.
void DispatchList::Clear() {
    for (BehaviourBase* member : Members())
        member->m_dispatchSlots[m_loop] = NO_SLOT;
    m_entries.clear();
    m_holes = 0;
    m_skips = 0;
}

bool DispatchList::BeginPass() {
    if (m_cursor != NO_PASS) {
        engine::Log::Error("UpdateManager: a hook ran its own loop again; the inner pass is dropped");
        return false;
    }
    m_cursor = 0;
    m_skips = 0;
    return true;
}

void DispatchList::EndPass() {
    m_cursor = NO_PASS;
    m_skips = 0;
    if (m_holes > 0 || m_sawDestroyed) Compact();
}

// With 10 entries, four holes are left alone and the fifth triggers compaction.
void DispatchList::CompactIfSparse() {
    // Closing holes costs the whole list, so it waits until they are at least half of it.
    if (m_holes * 2 >= m_entries.size()) Compact();
}

void DispatchList::Compact() {
    size_t kept = 0;
    for (engine::Ref<BehaviourBase>& entry : m_entries) {
        BehaviourBase* member = entry.Get();
        if (!member) continue;
        member->m_dispatchSlots[m_loop] = static_cast<int32_t>(kept);
        // `kept` never overtakes the entry being read, so moving forward in place loses nothing
        // and preserves the order.
        m_entries[kept++] = entry;
    }
    m_entries.resize(kept);
    m_holes = 0;
    m_sawDestroyed = false;
}
