#pragma once

#include <cstdint>

namespace engine {

/// Identity of a live engine object: a slot and the generation it was issued with.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued: a default id names nothing

    friend bool operator==(ObjectId, ObjectId) = default;
};

/// Base of everything a `Ref` can point at (scene objects, components, scenes). Its slot is released when it is
/// destroyed, after which every `Ref` to it reads as none, even while its memory waits to be freed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetObjectId() const { return m_id; }
    /// False once the object has been destroyed (its memory may still be held until the end of the frame).
    bool IsAlive() const { return m_id.generation != 0; }

    /// The live object under `id`, or null.
    static Object* Resolve(ObjectId id);

protected:
    /// Releases the slot now; used by destruction before the memory is freed.
    void ReleaseId();

private:
    ObjectId m_id;
};

}  // namespace engine
