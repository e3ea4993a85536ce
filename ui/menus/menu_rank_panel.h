#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

/// The main menu's ranking panel: the player's name and, for every unlocked character, the best difficulty won
/// with it. Filled each time the panel opens, so it shows the records of the last run.
class MenuRankPanel final : public engine::Component {
public:
    void OnEnable() override { Refresh(); }

    void Refresh();

    engine::Ref<engine::ui::Text> Content;
};
