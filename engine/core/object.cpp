#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Process-wide; main thread only. A slot's pointer is cleared before its object goes away.
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so index 0 means none
    std::vector<uint32_t> free;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& registry = TheRegistry();
    uint32_t index;
    if (registry.free.empty()) {
        index = static_cast<uint32_t>(registry.slots.size());
        registry.slots.push_back({});
        // Room for every slot to be freed, so releasing one (in destructors, at shutdown) never allocates.
        if (registry.free.capacity() < registry.slots.capacity()) registry.free.reserve(registry.slots.capacity());
    } else {
        index = registry.free.back();
        registry.free.pop_back();
    }
    Slot& slot = registry.slots[index];
    slot.object = this;
    m_id = {index, slot.generation};
}

Object::~Object() {
    ReleaseId();
}

void Object::ReleaseId() {
    if (m_id.generation == 0) return;
    Registry& registry = TheRegistry();
    Slot& slot = registry.slots[m_id.index];
    slot.object = nullptr;
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    registry.free.push_back(m_id.index);
    m_id.generation = 0;
}

Object* Object::Resolve(ObjectId id) {
    const Registry& registry = TheRegistry();
    if (id.index == 0 || id.index >= registry.slots.size()) return nullptr;
    const Slot& slot = registry.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
