#pragma once

#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace engine::ui {

/// Lays the active children out in one row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine::ui
