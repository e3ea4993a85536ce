#pragma once

#include "engine/core/component.h"

/// The main menu, as far as it is built yet: when it starts it applies the daily limit of ads at pauses for
/// today's date.
class MenuUI final : public engine::Component {
public:
    void Start() override;
};
