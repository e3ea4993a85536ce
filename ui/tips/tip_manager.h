#pragma once

#include "core/units/floating_text_port.h"
#include "engine/core/component.h"

/// The floating texts over the arena: the run model's floating-text port while it lives. The texts themselves
/// come with the HUD; until then the reports arrive here and show nothing.
class TipManager final : public engine::Component, public FloatingTextPort {
public:
    void Awake() override;
    void OnDestroy() override;
};
