#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine::ui {

/// Lays the active children out in one column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
