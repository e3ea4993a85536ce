/*
 * Arranges children in equal cells, filled row by row. `Columns` settles the shape from the
 * constraint, the row count follows from it, and `BlockSize` measures the result. `PreferredSize`
 * and `SetChildren` both go through these steps, so the size asked for and the placement agree on
 * the shape.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// Rounds up, so a part-filled row counts: 7 by 3 gives (7 + 3 - 1) / 3 = 3. `by` must be at least
// 1, which `SetConstraint` and `Columns` ensure.
int CeilDiv(size_t count, int by) {
    return static_cast<int>((count + static_cast<size_t>(by) - 1) / static_cast<size_t>(by));
}

}  // namespace

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    if (count < 1) {
        Log::Warning("GridLayoutGroup {}: constraint count {} counts as 1", Name(), count);
        count = 1;
    }
    m_constraint = constraint;
    m_constraintCount = count;
}

int GridLayoutGroup::Columns(size_t children) const {
    // Also keeps the clamp below valid, since its upper bound must not be less than 1.
    if (children == 0) return 1;
    switch (m_constraint) {
        case GridConstraint::FIXED_COLUMN_COUNT:
            return m_constraintCount;
        case GridConstraint::FIXED_ROW_COUNT:
            return CeilDiv(children, m_constraintCount);
        case GridConstraint::FLEXIBLE:
            break;
    }
    // The last column needs no spacing after it, so one spacing is added to the room: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    const float room = OwnSize().x - Padding().Horizontal() + m_spacing.x;
    const float step = m_cellSize.x + m_spacing.x;
    const int fit = step > 0.0f ? static_cast<int>(std::floor(room / step)) : 1;
    return std::clamp(fit, 1, static_cast<int>(children));
}

Vector2 GridLayoutGroup::BlockSize(int columns, int rows) const {
    auto extent = [](int cells, float cell, float spacing) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing : 0.0f;
    };
    return {extent(columns, m_cellSize.x, m_spacing.x), extent(rows, m_cellSize.y, m_spacing.y)};
}

Vector2 GridLayoutGroup::PreferredSize() {
    const size_t count = ActiveChildren().size();
    const int columns = count == 0 ? 0 : Columns(count);
    const int rows = count == 0 ? 0 : CeilDiv(count, columns);
    const Vector2 block = BlockSize(columns, rows);
    return {block.x + Padding().Horizontal(), block.y + Padding().Vertical()};
}

void GridLayoutGroup::SetChildren() {
    const std::vector<RectTransform*> children = ActiveChildren();
    if (children.empty()) return;
    const int columns = Columns(children.size());
    const int rows = CeilDiv(children.size(), columns);
    const Vector2 size = OwnSize();
    const Vector2 room{size.x - Padding().Horizontal(), size.y - Padding().Vertical()};
    // With fewer children than columns only the used columns are aligned: 2 children in a 4-column
    // grid are placed as a block 2 cells wide.
    const Vector2 start = AlignmentOffset(room, BlockSize(std::min(columns, static_cast<int>(children.size())), rows));
    for (size_t i = 0; i < children.size(); ++i) {
        // In 3 columns, child 4 (counted from 0) lands in column 1, row 1.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const Vector2 offset{Padding().left + start.x + static_cast<float>(column) * (m_cellSize.x + m_spacing.x),
                             Padding().top + start.y + static_cast<float>(row) * (m_cellSize.y + m_spacing.y)};
        Place(*children[i], offset, m_cellSize);
    }
}

}  // namespace engine::ui
