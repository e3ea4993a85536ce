#pragma once

#include <concepts>
#include <functional>

#include "engine/core/object.h"

namespace engine {

/// A weak, generation-checked handle to an engine object: reads as none once the object is destroyed.
/// Resolve it at each use; never keep the resolved pointer beyond the current call.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_id(object ? object->GetObjectId() : ObjectId{}) {}
    Ref(T& object) : m_id(object.GetObjectId()) {}
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : m_id(other.GetObjectId()) {}

    /// The object, or null when it is gone.
    T* Get() const { return static_cast<T*>(Object::Resolve(m_id)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId GetObjectId() const { return m_id; }
    void Reset() { m_id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_id == b.m_id; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectId m_id;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept {
        engine::ObjectId id = ref.GetObjectId();
        return std::hash<uint64_t>{}((uint64_t{id.index} << 32) | id.generation);
    }
};
