#pragma once

namespace engine {
class TemplateRegistry;
}

/// The authored pickup: one template serves materials, food and boxes, which the run service dresses at each
/// drop.
class PickupTemplates final {
public:
    static constexpr const char* PICK = "Prefabs/Pickups/Pick";

    static void Register(engine::TemplateRegistry& templates);
};
