/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and carries it up the
 * parent chain to screen pixels. The setters only store a value and mark the cached layout stale;
 * the next read goes through CurrentLayout, which brings the parent's layout up to date first and
 * recomputes when something it depends on has changed. Screen queries multiply matrices from the
 * root down to the element, and the reverse queries invert the flat x/y part of that product.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}

// The point of the matrix's z = 0 plane that lands on the screen point; UI is seen straight on, so
// this is the exact inverse also for elements tilted about x or y.
std::optional<Vector2> UnprojectOnPlane(const Matrix4x4& toScreen, Vector2 screenPoint) {
    // With z = 0 the third column drops out, so a 2x2 inverse and the translation are enough. For
    // a scale of 2 and a translation of (100, 50), the screen point (140, 90) gives a determinant
    // of 4 and offsets of 40, hence the local point (20, 20).
    const float a = toScreen(0, 0), b = toScreen(0, 1), c = toScreen(1, 0), d = toScreen(1, 1);
    const float determinant = a * d - b * c;
    // A determinant near zero means the plane has collapsed to a line or a point on the screen, so
    // no single answer exists and the division would blow up.
    if (std::fabs(determinant) < 1e-12f) return std::nullopt;
    const float x = screenPoint.x - toScreen(0, 3);
    const float y = screenPoint.y - toScreen(1, 3);
    return Vector2{(d * x - b * y) / determinant, (a * y - c * x) / determinant};
}

}  // namespace

RectTransform& RectTransform::CreateChild(GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin = value;
    Invalidate();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax = value;
    Invalidate();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Invalidate();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Invalidate();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition = value;
    Invalidate();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Invalidate();
}

// Taking the size delta off the current size leaves the part that comes from the anchors. With a
// width of 300 and a delta of -20 the anchors span 320, so asking for 200 stores a delta of -120.
void RectTransform::SetSize(Vector2 size) {
    const Vector2 anchorsSize = Size() - sizeDelta;
    SetSizeDelta(size - anchorsSize);
}

Vector3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}
void RectTransform::SetLocalScale(Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}
Vector3 RectTransform::LocalEulerAngles() const {
    return GetTransform().LocalEulerAngles();
}
void RectTransform::SetLocalEulerAngles(Vector3 degrees) {
    GetTransform().SetLocalEulerAngles(degrees);
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Matrix4x4 toScreen = LocalToScreenMatrix();
    const auto corner = [&](float x, float y) { return ToVector2(toScreen.MultiplyPoint3x4({x, y, 0.0f})); };
    return {corner(rect.XMin(), rect.YMin()), corner(rect.XMin(), rect.YMax()),
            corner(rect.XMax(), rect.YMax()), corner(rect.XMax(), rect.YMin())};
}

// Starts from the first corner so that no artificial limits are needed. A turned element gets
// bounds larger than itself: a 100 by 100 square turned by 45 degrees about z covers roughly 141
// by 141.
Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2 corner : corners) {
        min = Vector2::Min(min, corner);
        max = Vector2::Max(max, corner);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 RectTransform::WorldCenter() const {
    const Vector2 center = GetRect().Center();
    return ToVector2(LocalToScreenMatrix().MultiplyPoint3x4({center.x, center.y, 0.0f}));
}

Vector2 RectTransform::Position() const {
    return ToVector2(LocalToScreenMatrix().GetPosition());
}

// Inverse of Position: the screen point is taken into the parent's space, and the anchors'
// reference point is subtracted because ComputeLayout adds it back to the anchored position.
void RectTransform::SetPosition(Vector2 screenPoint) {
    const auto inParent = UnprojectOnPlane(ParentToScreenMatrix(), screenPoint);
    // A parent squashed to nothing on the screen cannot be inverted, so the element keeps its old
    // position.
    if (!inParent) return;
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->GetRect() : Rect{};
    SetAnchoredPosition(*inParent - AnchorReference(parentRect));
}

// Tests in local space, so a turned element is hit on its real shape and not on its wider screen
// bounds.
bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const auto local = ScreenToLocal(screenPoint);
    return local && GetRect().Contains(*local);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return UnprojectOnPlane(LocalToScreenMatrix(), screenPoint);
}

// Recurses through ParentToScreenMatrix up to the root. The rightmost factor applies first: a
// point is scaled and turned about the pivot, then moved to the pivot's place in the parent, then
// taken to the screen.
Matrix4x4 RectTransform::LocalToScreenMatrix() const {
    const Vector2 pivotPosition = CurrentLayout().pivotPosition;
    const Vector3 offset{pivotPosition.x, pivotPosition.y, 0.0f};
    // The canvas drives its own rectangle; its Transform does not turn or scale the screen.
    if (!ParentRect() && GetComponent<Canvas>()) return ParentToScreenMatrix() * Matrix4x4::Translate(offset);
    const Transform& transform = GetTransform();
    return ParentToScreenMatrix() * Matrix4x4::TRS(offset, transform.LocalRotation(), transform.LocalScale());
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

// At the root, a canvas on the same object scales canvas units to pixels; with neither a parent
// rectangle nor a canvas, one unit counts as one pixel.
Matrix4x4 RectTransform::ParentToScreenMatrix() const {
    if (const RectTransform* parent = ParentRect()) return parent->LocalToScreenMatrix();
    if (const Canvas* canvas = GetComponent<Canvas>()) {
        const float scale = canvas->ScaleFactor();
        return Matrix4x4::Scale({scale, scale, 1.0f});
    }
    return Matrix4x4::identity;
}

const RectTransform::Layout& RectTransform::CurrentLayout() const {
    const RectTransform* parent = ParentRect();
    const Canvas* rootCanvas = parent ? nullptr : GetComponent<Canvas>();
    // Must run before the parent's version is read: this call may recompute the parent and bump
    // that version, and reading it earlier would record a stale number.
    const Layout* parentLayout = parent ? &parent->CurrentLayout() : nullptr;
    const std::uint64_t parentVersion = parent ? parent->version : 0;
    const std::uint64_t canvasVersion = rootCanvas ? rootCanvas->LayoutVersion() : 0;
    // A handle of a parent or canvas that died reads null, so a stale address never passes for current.
    const bool parentChanged = cachedParent.Get() != parent || cachedHasParent != (parent != nullptr);
    // The flags tell "had none" from "had one that died", as both handles read null. Without them,
    // an element that lost its parent would keep the old layout.
    const bool canvasChanged = cachedCanvas.Get() != rootCanvas || cachedHasCanvas != (rootCanvas != nullptr);
    if (!dirty && !parentChanged && !canvasChanged && cachedParentVersion == parentVersion &&
        cachedCanvasVersion == canvasVersion) {
        return layout;
    }
    // A root canvas fills the whole canvas whatever its anchors, anchored position and size delta
    // say. The pivot only moves the origin, and the pivot position puts the bottom-left corner at
    // (0, 0).
    if (rootCanvas) {
        const Vector2 size = rootCanvas->CanvasSize();
        layout = {Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, Vector2::Scale(pivot, size)};
    } else {
        // Without a parent rectangle the anchors span nothing, so the size is just the size delta.
        layout = ComputeLayout(parentLayout ? parentLayout->rect : Rect{});
    }
    cachedParent = parent;
    cachedHasParent = parent != nullptr;
    cachedParentVersion = parentVersion;
    cachedCanvas = rootCanvas;
    cachedHasCanvas = rootCanvas != nullptr;
    cachedCanvasVersion = canvasVersion;
    dirty = false;
    ++version;
    return layout;
}

// For a parent rectangle at (-200, -100) of 400 by 200, anchors (0, 0) to (1, 1), a centred pivot
// and a size delta of (-20, -20), the size is 380 by 180, the rectangle starts at (-190, -90) and
// the pivot sits at (0, 0) plus the anchored position.
RectTransform::Layout RectTransform::ComputeLayout(const Rect& parentRect) const {
    const Vector2 parentMin = parentRect.Position();
    const Vector2 parentSize = parentRect.Size();
    const Vector2 anchorsMin = parentMin + Vector2::Scale(anchorMin, parentSize);
    const Vector2 anchorsMax = parentMin + Vector2::Scale(anchorMax, parentSize);
    const Vector2 size = anchorsMax - anchorsMin + sizeDelta;
    const Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return {rect, AnchorReference(parentRect) + anchoredPosition};
}

// Unclamped, so a pivot outside 0 to 1 extends past the anchors. With x anchors 0 and 1, pivot
// 0.25 and a parent from -200 of width 400, the reference x is -100.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 atPivot{Mathf::LerpUnclamped(anchorMin.x, anchorMax.x, pivot.x),
                          Mathf::LerpUnclamped(anchorMin.y, anchorMax.y, pivot.y)};
    return parentRect.Position() + Vector2::Scale(atPivot, parentRect.Size());
}

void RectTransform::DescribeFields(FieldTable<RectTransform>& table) {
    table.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

}  // namespace engine
