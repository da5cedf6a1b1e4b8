/*
 * Lays children in one run along the main axis, then sizes and aligns each separately across it.
 * One routine serves rows and columns, because On, Controls and Expands pick the component or flag
 * by axis number.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float On(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

std::vector<LayoutGroup::Slot> LinearLayoutGroup::Arrange(const std::vector<Vector2>& childSizes,
                                                          Vector2 innerSize) const {
    const std::size_t count = childSizes.size();
    const int crossAxis = 1 - mainAxis;
    const Vector2 alignment = AlignmentFractions(ChildAlignment());
    std::vector<Slot> slots(count);

    // Along the row.
    const float mainAlignment = On(alignment, mainAxis);
    const float innerLength = On(innerSize, mainAxis);
    std::vector<float> own(count);
    // One gap fewer than children; the count must not be zero.
    float total = spacing * static_cast<float>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        own[i] = Controls(mainAxis) ? 0.0f : On(childSizes[i], mainAxis);
        total += own[i];
    }
    const float free = innerLength - total;
    // Inner length 380 with three children of 100 and gaps of 10 leaves 60 free, so each slot
    // grows by 20 to 120. A run that is too long gets no share and keeps its sizes.
    const float share = Expands(mainAxis) && free > 0.0f ? free / static_cast<float>(count) : 0.0f;
    const float runLength = total + share * static_cast<float>(count);
    float position = (innerLength - runLength) * mainAlignment;
    for (std::size_t step = 0; step < count; ++step) {
        // Reversal changes who is placed next; slots stay indexed by child.
        const std::size_t i = reverseArrangement ? count - 1 - step : step;
        const float slotLength = own[i] + share;
        const float size = Controls(mainAxis) ? slotLength : own[i];
        On(slots[i].size, mainAxis) = size;
        // A controlled child fills its slot, so this shift is zero for it.
        On(slots[i].offset, mainAxis) = position + (slotLength - size) * mainAlignment;
        position += slotLength + spacing;
    }

    // Across it.
    const float crossAlignment = On(alignment, crossAxis);
    const float breadth = On(innerSize, crossAxis);
    for (std::size_t i = 0; i < count; ++i) {
        float size = On(childSizes[i], crossAxis);
        // Padding can exceed the rectangle, so a negative breadth becomes size 0.
        if (Controls(crossAxis)) size = Expands(crossAxis) ? std::max(breadth, 0.0f) : 0.0f;
        On(slots[i].size, crossAxis) = size;
        On(slots[i].offset, crossAxis) = (breadth - size) * crossAlignment;
    }
    return slots;
}

}  // namespace engine
