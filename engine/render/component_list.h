#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// The enabled components of one kind that a render system walks each frame. Each member keeps its slot
/// (`T::m_listSlot`), so leaving is O(1); holes are closed before the next walk. Members may join or leave
/// during a walk: newcomers wait for the next one. Internal to engine/render.
template <class T>
class ComponentList final {
public:
    void Add(T& item) {
        if (item.m_listSlot >= 0) return;
        item.m_listSlot = static_cast<int>(m_items.size());
        m_items.emplace_back(item);
    }

    void Remove(T& item) {
        if (item.m_listSlot < 0) return;
        m_items[static_cast<size_t>(item.m_listSlot)].Reset();
        item.m_listSlot = -1;
        ++m_holes;
    }

    template <class F>
    void ForEach(F&& visit) {
        if (m_walking == 0) Compact();
        ++m_walking;
        const size_t count = m_items.size();
        for (size_t i = 0; i < count; ++i) {
            if (T* item = m_items[i].Get()) visit(*item);
        }
        --m_walking;
    }

    /// Members listed now.
    size_t Size() const { return m_items.size() - m_holes; }

private:
    void Compact() {
        if (m_holes == 0) return;
        std::erase_if(m_items, [](const Ref<T>& ref) { return !ref; });
        for (size_t i = 0; i < m_items.size(); ++i)
            m_items[i]->m_listSlot = static_cast<int>(i);
        m_holes = 0;
    }

    std::vector<Ref<T>> m_items;
    size_t m_holes = 0;
    int m_walking = 0;
};

}  // namespace engine
