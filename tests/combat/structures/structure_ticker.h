#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "combat/structures/structure.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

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

    /// Taken from its template, `Init`, `SetData`, placed and ticked, as the spawner does it.
    template <class S = Structure>
    S& Place(const char* path, const StructureEffect& effect, engine::Vector2 at = {}) {
        engine::SceneObject* object = engine::Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        S* structure = object->GetComponent<S>();
        EXPECT_NE(structure, nullptr) << path;
        structure->Init();
        structure->SetData(effect);
        object->GetTransform().SetPosition(at);
        structures.emplace_back(*structure);
        return *structure;
    }

    std::vector<engine::Ref<Structure>> structures;
};

}  // namespace test
