/*
 * Places a group's children in two stages: the derived group's Arrange computes slots measured
 * right and down from the padded inner corner, then LayOut converts them into anchors, size deltas
 * and anchored positions. LayOutAll does this for the enabled groups found through the services.
 */
#include "engine/ui/LayoutGroup.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/TypeName.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Anchors run upwards in y, so 1 is the top edge.
constexpr Vector2 topLeft{0.0f, 1.0f};

}  // namespace

Vector2 AlignmentFractions(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
            return {0.0f, 0.0f};
        case TextAlignment::UpperCenter:
            return {0.5f, 0.0f};
        case TextAlignment::UpperRight:
            return {1.0f, 0.0f};
        case TextAlignment::MiddleLeft:
            return {0.0f, 0.5f};
        case TextAlignment::MiddleCenter:
            return {0.5f, 0.5f};
        case TextAlignment::MiddleRight:
            return {1.0f, 0.5f};
        case TextAlignment::LowerLeft:
            return {0.0f, 1.0f};
        case TextAlignment::LowerCenter:
            return {0.5f, 1.0f};
        case TextAlignment::LowerRight:
            return {1.0f, 1.0f};
    }
    // Reached only by a value outside the enumeration, which is treated as upper left.
    return {0.0f, 0.0f};
}

void LayoutGroup::LayOutAll(const Services& services) {
    // Hierarchy order puts an outer group before the groups below it.
    for (LayoutGroup* group : services.FindObjectsOfType<LayoutGroup>()) {
        if (group->Enabled()) group->LayOut();
    }
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.GetChild(i);
        // An inactive child takes no slot, so the others close the gap.
        if (!child.ActiveSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::LayOut() {
    const auto* own = GetComponent<RectTransform>();
    if (!own) {
        throw std::logic_error(TypeName(typeid(*this)) + " on '" + GetGameObject().Path() +
                               "' needs a RectTransform on the same object");
    }
    const std::vector<RectTransform*> children = LaidOutChildren();
    // Arrange can therefore count on at least one child; the linear groups subtract 1 from an
    // unsigned count.
    if (children.empty()) return;

    const Rect rect = own->GetRect();
    const Vector2 innerSize{rect.width - padding.left - padding.right,
                            rect.height - padding.top - padding.bottom};
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    for (const RectTransform* child : children) sizes.push_back(child->Size());
    // Slots are matched to children by index, so Arrange must return one per child in the given
    // order, even when it places them in reverse.
    const std::vector<Slot> slots = Arrange(sizes, innerSize);

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Slot& slot = slots[i];
        // Children are anchored at the group's top-left corner, so offsets run right and down from it.
        const Vector2 cornerFromTopLeft{padding.left + slot.offset.x, -(padding.top + slot.offset.y)};
        const Vector2 pivot = child.Pivot();
        // A slot gives the top-left corner but the position is the pivot's. With no padding,
        // offset (10, 20), size 100 by 40 and a central pivot, (10, -20) + (50, -20) = (60, -40).
        const Vector2 pivotFromCorner{pivot.x * slot.size.x, -(1.0f - pivot.y) * slot.size.y};
        const Vector2 anchoredPosition = cornerFromTopLeft + pivotFromCorner;
        // With both anchors on one point the size delta is the child's whole size, so the slot's
        // size can be written unchanged.
        if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) child.SetAnchors(topLeft, topLeft);
        if (child.SizeDelta() != slot.size) child.SetSizeDelta(slot.size);
        if (child.AnchoredPosition() != anchoredPosition) child.SetAnchoredPosition(anchoredPosition);
    }
}

}  // namespace engine
