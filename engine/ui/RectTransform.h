#pragma once

// Where a UI element sits: a rectangle placed in its parent's rectangle by anchors, a pivot, an anchored
// position and a size delta, in canvas units (reference pixels). It sits beside the object's Transform,
// whose local rotation and scale turn and scale the rectangle about its pivot; the Transform's position
// plays no part. Screen values are pixels from the bottom-left corner, y up, like touches.
// The anchored layout is cached and recomputed when a value here, the parent's rectangle or the
// canvas changes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    static void DescribeFields(FieldTable<RectTransform>& table);

    // A child object with a RectTransform (anchored in the middle, zero size), the usual way to make UI.
    static RectTransform& CreateChild(GameObject& parent, std::string name);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    // Normalised in its own rectangle: (0, 0) the bottom-left corner, (1, 1) the top-right.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    // The pivot's offset from the anchors' reference point (the anchors' rectangle at the pivot).
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    // The rectangle's size minus the anchors' rectangle's size.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    // Its own rectangle, relative to its pivot, in canvas units.
    Rect GetRect() const { return CurrentLayout().rect; }
    Vector2 Size() const { return GetRect().Size(); }
    // Sets the size delta that gives this size with the current anchors.
    void SetSize(Vector2 size);

    // Pass-throughs to the Transform, which owns them.
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    // The rectangle's corners on the screen: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> WorldCorners() const;
    // The smallest screen rectangle around the corners.
    Rect WorldRect() const;
    // The rectangle's centre on the screen: where a scripted press lands.
    Vector2 WorldCenter() const;
    // The pivot on the screen; setting it moves the anchored position.
    Vector2 Position() const;
    void SetPosition(Vector2 screenPoint);

    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in its own space (relative to its pivot); nothing when the element is seen
    // edge-on or scaled to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    // From its own space (pivot at the origin, canvas units) to screen pixels.
    Matrix4x4 LocalToScreenMatrix() const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* ParentRect() const;
    // The nearest canvas at or above this element.
    Canvas* GetCanvas() const;

private:
    struct Layout {
        Rect rect;
        // Where the pivot sits in the parent's space (the parent's pivot at the origin).
        Vector2 pivotPosition;
    };

    const Layout& CurrentLayout() const;
    Layout ComputeLayout(const Rect& parentRect) const;
    // From the parent's space to screen pixels.
    Matrix4x4 ParentToScreenMatrix() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void Invalidate() { dirty = true; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;

    mutable Layout layout;
    mutable bool dirty = true;
    // Bumped whenever the layout is recomputed, so children know to recompute theirs.
    mutable std::uint64_t version = 0;
    mutable Ref<const RectTransform> cachedParent;
    mutable bool cachedHasParent = false;
    mutable std::uint64_t cachedParentVersion = 0;
    mutable Ref<const Canvas> cachedCanvas;
    mutable bool cachedHasCanvas = false;
    mutable std::uint64_t cachedCanvasVersion = 0;
};

}  // namespace engine
