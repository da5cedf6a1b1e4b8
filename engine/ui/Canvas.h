#pragma once

// An overlay canvas: the root of a UI tree drawn over the screen. It lays its tree out in canvas units
// of a reference size (portrait 1080 x 1920) fitted inside the actual screen: the scale factor is the
// screen pixels per canvas unit. Its object's RectTransform covers the whole screen. Canvases with a
// higher sort order draw above the others and take the pointer first.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas final : public Component {
public:
    static void DescribeFields(FieldTable<Canvas>& table);

    static constexpr Vector2 defaultReferenceSize{1080.0f, 1920.0f};

    Vector2 ReferenceSize() const { return referenceSize; }
    // Both sides must be positive.
    void SetReferenceSize(Vector2 size);
    // The screen in pixels: the event system's when the canvas awakes (see EventSystem::SetScreenSize),
    // else the reference size.
    Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2 size);

    // The reference size fitted inside the screen: the smaller of the two sides' ratios.
    float ScaleFactor() const;
    // The whole screen in canvas units.
    Vector2 CanvasSize() const { return screenSize / ScaleFactor(); }

    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }

    // Changes whenever the screen or reference size does, so the layout knows to recompute.
    std::uint64_t LayoutVersion() const { return layoutVersion; }

protected:
    void Awake() override;

private:
    void RequirePositive(Vector2 size, const char* operation) const;

    Vector2 referenceSize = defaultReferenceSize;
    Vector2 screenSize = defaultReferenceSize;
    int sortOrder = 0;
    std::uint64_t layoutVersion = 0;
};

}  // namespace engine
