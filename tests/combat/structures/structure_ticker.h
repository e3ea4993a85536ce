#pragma once

#include <vector>

#include "combat/structures/structure.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace test {

/// Ticks its structures as the spawner does: the fixed hook every fixed step, the frame hook every frame.
class StructureTicker final : public engine::Component {
public:
    void FixedUpdate() override {
        for (const auto& entry : structures) {
            if (Structure* structure = entry.Get()) structure->OnFixUpdate();
        }
    }
    void Update() override {
        for (const auto& entry : structures) {
            if (Structure* structure = entry.Get()) structure->OnUpdate();
        }
    }

    std::vector<engine::Ref<Structure>> structures;
};

}  // namespace test
