#pragma once

// Children in a grid of equal cells, `spacing` apart, filled from the start corner along the start
// axis. The group sizes every child to the cell size. The columns (start axis horizontal) or rows
// (vertical) per line are as many as fit in the inner rectangle (Flexible), or fixed by the
// constraint count; the block of used cells is placed by the child alignment.

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/fields/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

inline std::span<const EnumName<GridCorner>> DescribeEnum(GridCorner) {
    static constexpr EnumName<GridCorner> names[] = {{"UpperLeft", GridCorner::UpperLeft},
                                                     {"UpperRight", GridCorner::UpperRight},
                                                     {"LowerLeft", GridCorner::LowerLeft},
                                                     {"LowerRight", GridCorner::LowerRight}};
    return names;
}

inline std::span<const EnumName<GridAxis>> DescribeEnum(GridAxis) {
    static constexpr EnumName<GridAxis> names[] = {{"Horizontal", GridAxis::Horizontal},
                                                   {"Vertical", GridAxis::Vertical}};
    return names;
}

inline std::span<const EnumName<GridConstraint>> DescribeEnum(GridConstraint) {
    static constexpr EnumName<GridConstraint> names[] = {
        {"Flexible", GridConstraint::Flexible},
        {"FixedColumnCount", GridConstraint::FixedColumnCount},
        {"FixedRowCount", GridConstraint::FixedRowCount}};
    return names;
}

class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { cellSize = value; }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { spacing = value; }
    GridCorner StartCorner() const { return startCorner; }
    void SetStartCorner(GridCorner value) { startCorner = value; }
    GridAxis StartAxis() const { return startAxis; }
    void SetStartAxis(GridAxis value) { startAxis = value; }
    GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint value) { constraint = value; }
    int ConstraintCount() const { return constraintCount; }
    // At least 1, else std::invalid_argument.
    void SetConstraintCount(int value);

    template <class Group>
    static void DescribeFields(FieldTable<Group>& table) {
        DescribeLayoutFields(table);
        table.Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
            .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
            .Property("startCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner)
            .Property("startAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis)
            .Property("constraint", &GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint)
            .Property("constraintCount", &GridLayoutGroup::ConstraintCount,
                      &GridLayoutGroup::SetConstraintCount);
    }

protected:
    std::vector<Slot> Arrange(const std::vector<Vector2>& childSizes, Vector2 innerSize) const override;

private:
    // How many cells fit along an inner length; at least one.
    static int CellsThatFit(float innerLength, float cell, float gap);

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine
