#pragma once

#include "engine/ui/layout_group.h"

namespace engine::ui {

/// What fixes the grid's shape.
enum class GridConstraint {
    /// As many columns as fit the group's width.
    FLEXIBLE,
    FIXED_COLUMN_COUNT,
    FIXED_ROW_COUNT,
};

/// Lays the active children out in cells of one size, filled row by row from the upper-left corner. Every child
/// is sized to the cell.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    GridConstraint Constraint() const { return m_constraint; }
    /// Counts below 1 are logged and count as 1.
    void SetConstraint(GridConstraint constraint, int count = 1);
    int ConstraintCount() const { return m_constraintCount; }

    Vector2 PreferredSize() override;
    void SetChildren() override;

private:
    /// Columns for `children` cells in the current rectangle.
    int Columns(size_t children) const;
    Vector2 BlockSize(int columns, int rows) const;

    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    GridConstraint m_constraint = GridConstraint::FLEXIBLE;
    int m_constraintCount = 1;
};

}  // namespace engine::ui
