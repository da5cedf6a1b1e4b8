/*
 * Turns a child count and an inner size into equal cells on a grid. Arrange settles columns and
 * rows from the constraint, derives the cells per line along the start axis, places the used block
 * by the alignment, then gives each child its cell. The children's own sizes are ignored; only
 * their number counts.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Rounds up, for a value of at least 0 and a divisor of at least 1: 7 children in lines of 3 give
// (7 + 2) / 3 = 3 lines.
int CeilDivide(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int value) {
    if (value < 1) {
        throw std::invalid_argument("GridLayoutGroup on '" + GetGameObject().Path() +
                                    "': the constraint count must be at least 1, not " +
                                    std::to_string(value));
    }
    // Arrange divides by this count, so zero must not get here; a rejected value leaves the old
    // one in place.
    constraintCount = value;
}

int GridLayoutGroup::CellsThatFit(float innerLength, float cell, float gap) {
    // A run of cells is one gap shorter than its count of steps, so the gap is added before
    // dividing: length 320, cells of 100 and gaps of 10 give 330 / 110 = 3.
    const float step = cell + gap;
    if (!(step > 0.0f)) return 1;
    // The last cell needs no gap after it; the small margin keeps an exact fit from rounding away.
    const float fit = std::floor((innerLength + gap + 0.001f) / step);
    // Also catches a rectangle of no finite size.
    if (!(fit >= 1.0f)) return 1;
    // Capped before the cast, because converting a float beyond int's range is undefined.
    return static_cast<int>(std::min(fit, 1.0e6f));
}

std::vector<LayoutGroup::Slot> GridLayoutGroup::Arrange(const std::vector<Vector2>& childSizes,
                                                        Vector2 innerSize) const {
    const int count = static_cast<int>(childSizes.size());
    int columns = 1;
    int rows = 1;
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            columns = constraintCount;
            rows = CeilDivide(count, columns);
            break;
        case GridConstraint::FixedRowCount:
            rows = constraintCount;
            columns = CeilDivide(count, rows);
            break;
        case GridConstraint::Flexible:
            columns = CellsThatFit(innerSize.x, cellSize.x, spacing.x);
            rows = CellsThatFit(innerSize.y, cellSize.y, spacing.y);
            break;
    }

    // Cells per line along the start axis, and the block of cells actually used.
    const bool alongRows = startAxis == GridAxis::Horizontal;
    // On the vertical axis a line is a column: 4 children under 3 fixed columns give 2 rows, so
    // lines of 2 and just 2 columns used.
    const int perLine = std::max(alongRows ? columns : rows, 1);
    const int usedColumns =
        alongRows ? std::min(columns, count) : std::min(columns, CeilDivide(count, perLine));
    const int usedRows = alongRows ? std::min(rows, CeilDivide(count, perLine)) : std::min(rows, count);
    const Vector2 block{
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const Vector2 alignment = AlignmentFractions(ChildAlignment());
    const Vector2 start{(innerSize.x - block.x) * alignment.x, (innerSize.y - block.y) * alignment.y};
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    std::vector<Slot> slots(childSizes.size());
    for (int i = 0; i < count; ++i) {
        int column = alongRows ? i % perLine : i / perLine;
        int row = alongRows ? i / perLine : i % perLine;
        // Mirrored inside the used block: with 3 columns used, column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Slot& slot = slots[static_cast<std::size_t>(i)];
        slot.size = cellSize;
        slot.offset = {start.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                       start.y + static_cast<float>(row) * (cellSize.y + spacing.y)};
    }
    return slots;
}

}  // namespace engine
