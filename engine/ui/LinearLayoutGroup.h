#pragma once

// Children in one row (horizontal) or one column (vertical), in child order (or reversed), `spacing`
// apart. On each axis the group may control the children's size and may force them to expand:
//   not controlled  a child keeps its size;
//   controlled      a child has no size of its own (there are no layout elements), so it gets only
//                   what expanding gives it: an equal share of the row's free length, or the whole
//                   inner breadth across the row;
//   force expand    along the row, the free length is shared out equally into the children's slots,
//                   and a child that keeps its size is aligned inside its slot.
// Without expansion the row as a whole, and across it each child, is placed by the child alignment.
// The sizes never feed back: a controlled child's present size is ignored.

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    bool ReverseArrangement() const { return reverseArrangement; }
    void SetReverseArrangement(bool value) { reverseArrangement = value; }
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { childControlWidth = value; }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { childControlHeight = value; }
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { childForceExpandWidth = value; }
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { childForceExpandHeight = value; }

protected:
    // Axis 0 lays children along x, axis 1 along y.
    explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

    template <class Group>
    static void DescribeLinearFields(FieldTable<Group>& table) {
        DescribeLayoutFields(table);
        table.Property("spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing)
            .Property("reverseArrangement", &LinearLayoutGroup::ReverseArrangement,
                      &LinearLayoutGroup::SetReverseArrangement)
            .Property("childControlWidth", &LinearLayoutGroup::ChildControlWidth,
                      &LinearLayoutGroup::SetChildControlWidth)
            .Property("childControlHeight", &LinearLayoutGroup::ChildControlHeight,
                      &LinearLayoutGroup::SetChildControlHeight)
            .Property("childForceExpandWidth", &LinearLayoutGroup::ChildForceExpandWidth,
                      &LinearLayoutGroup::SetChildForceExpandWidth)
            .Property("childForceExpandHeight", &LinearLayoutGroup::ChildForceExpandHeight,
                      &LinearLayoutGroup::SetChildForceExpandHeight);
    }

    std::vector<Slot> Arrange(const std::vector<Vector2>& childSizes, Vector2 innerSize) const override;

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    int mainAxis;
    float spacing = 0.0f;
    bool reverseArrangement = false;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

    template <class Group>
    static void DescribeFields(FieldTable<Group>& table) {
        DescribeLinearFields(table);
    }
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

    template <class Group>
    static void DescribeFields(FieldTable<Group>& table) {
        DescribeLinearFields(table);
    }
};

}  // namespace engine
