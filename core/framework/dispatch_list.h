#pragma once

#include <cstddef>
#include <vector>

#include "core/framework/behaviour_base.h"
#include "engine/core/ref.h"

/// The members of one loop of the update dispatcher, in registration order. Each member keeps its slot in the
/// list, so joining and leaving take constant time: leaving leaves a hole, and the holes are closed after a
/// pass or, between passes, once they make up half the list.
///
/// A pass walks by index and reads the length again at every step, so a member that joins during the pass is
/// called in it. A member that leaves at or before the current index makes the pass skip the next member, as
/// the walk over an array shrunk under it would; a member that leaves further on is simply not called.
class DispatchList final {
public:
    explicit DispatchList(UpdateLoop loop);
    DispatchList(const DispatchList&) = delete;
    DispatchList& operator=(const DispatchList&) = delete;

    /// Appends `component`; a component already listed is logged and stays where it is.
    void Add(BehaviourBase& component);
    /// Does nothing when `component` is not listed.
    void Remove(BehaviourBase& component);
    bool Contains(const BehaviourBase& component) const;
    /// Members listed now, destroyed ones included until the next pass drops them.
    size_t Count() const { return m_entries.size() - m_holes; }
    bool Empty() const { return Count() == 0; }
    /// The live members in order.
    std::vector<BehaviourBase*> Members() const;
    void Clear();

    /// Calls `visit` on every live member in order, with the rules above. A pass started from inside a pass of
    /// the same list is logged and does nothing.
    template <class Visit>
    void Run(Visit&& visit);

private:
    static constexpr size_t NO_PASS = static_cast<size_t>(-1);

    bool BeginPass();
    void EndPass();
    /// The member at the pass's current index to call, or null for a hole, a destroyed member or a skip.
    BehaviourBase* TakeCurrent();
    void CompactIfSparse();
    void Compact();

    std::vector<engine::Ref<BehaviourBase>> m_entries;  // a hole is a default `Ref`
    size_t m_holes = 0;
    size_t m_loop;                // which of a member's slots belongs to this list
    size_t m_cursor = NO_PASS;    // the index being called while a pass runs
    size_t m_skips = 0;           // members still to pass over, one per removal at or before the cursor
    bool m_sawDestroyed = false;  // a pass met a member destroyed while listed
};

inline BehaviourBase* DispatchList::TakeCurrent() {
    const engine::Ref<BehaviourBase>& entry = m_entries[m_cursor];
    if (entry.GetObjectId() == engine::ObjectId{}) return nullptr;
    if (m_skips > 0) {
        --m_skips;
        return nullptr;
    }
    BehaviourBase* member = entry.Get();
    if (!member) m_sawDestroyed = true;
    return member;
}

template <class Visit>
void DispatchList::Run(Visit&& visit) {
    if (!BeginPass()) return;
    for (; m_cursor < m_entries.size(); ++m_cursor) {
        if (BehaviourBase* member = TakeCurrent()) visit(*member);
    }
    EndPass();
}
