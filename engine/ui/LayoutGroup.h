#pragma once

// The base of the layout groups: a component beside a RectTransform that places its active children
// (those with a RectTransform, in child order) inside its rectangle less the padding. Layout runs for
// every active group whenever the UI is about to be hit-tested or drawn (LayOutAll), so children added,
// removed, shown, hidden or resized since are in place before anyone sees them; LayOut() places one
// group's children at once, for code that reads their positions in the frame it changed them.
// A placed child is anchored at the group's top-left corner: the group drives its anchors, anchored
// position and size delta, and writes only values that change, so a steady layout invalidates nothing.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UITypes.h"

namespace engine {

class RectTransform;
class Services;

// Space kept free inside a group's rectangle, in canvas units.
struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void DescribeFields(FieldTable<LayoutPadding>& table) {
        table.Field("left", &LayoutPadding::left)
            .Field("right", &LayoutPadding::right)
            .Field("top", &LayoutPadding::top)
            .Field("bottom", &LayoutPadding::bottom);
    }
    friend bool operator==(const LayoutPadding&, const LayoutPadding&) = default;
};

// How far along the free space a block sits on each axis: x from the left, y from the top (0, 0.5, 1).
Vector2 AlignmentFractions(TextAlignment alignment);

class LayoutGroup : public Component {
public:
    // Lays out every active, enabled group of the loaded scenes, outer groups before the groups inside
    // them, so an inner group sees the size its outer group gave it.
    static void LayOutAll(const Services& services);

    // Places this group's children now.
    void LayOut();

    const LayoutPadding& Padding() const { return padding; }
    void SetPadding(LayoutPadding value) { padding = value; }
    TextAlignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAlignment value) { childAlignment = value; }

protected:
    // Where a child goes: its rectangle's top-left corner as an offset right and down from the inner
    // rectangle's top-left corner, and its size.
    struct Slot {
        Vector2 offset;
        Vector2 size;
    };

    LayoutGroup() = default;

    template <class Group>
    static void DescribeLayoutFields(FieldTable<Group>& table) {
        table.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
            .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
    }

    // One slot per child, given the children's present sizes and the inner rectangle's size.
    virtual std::vector<Slot> Arrange(const std::vector<Vector2>& childSizes, Vector2 innerSize) const = 0;

private:
    std::vector<RectTransform*> LaidOutChildren() const;

    LayoutPadding padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;
};

}  // namespace engine
