/*
 * Turns one projected target point into a decision: hide the pointer, clamp an arrow to the
 * border, or show a scaled marker. PlacePointer tests depth before the border, because a mirrored
 * point from behind the camera can land inside the screen and would otherwise pass for a visible
 * target. The functions keep no state between calls, so the result depends on the arguments alone.
 */
#include "battle-ui/arrows/PointerPlacement.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

namespace {

bool IsFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The upper bounds are raised to at least `border`, since std::clamp needs its low bound not to
// exceed its high one. On a screen 150 wide with border 100, maxX is max(100, 50) = 100, so x
// always becomes 100.
engine::Vector3 ClampToBorder(engine::Vector3 s, engine::Vector2 screen, float border) {
    const float maxX = std::max(border, screen.x - border);
    const float maxY = std::max(border, screen.y - border);
    return {std::clamp(s.x, border, maxX), std::clamp(s.y, border, maxY), s.z};
}

// From the screen centre through the mirrored-back point out to the border rectangle; straight down
// when the target is exactly behind the centre (or the projection degenerated on the camera plane).
engine::Vector3 BehindCameraEdgePoint(engine::Vector3 s, engine::Vector2 screen, float border) {
    const engine::Vector2 centre{screen.x * 0.5f, screen.y * 0.5f};
    engine::Vector2 direction{0.0f, -1.0f};
    if (IsFinite(s)) {
        const engine::Vector2 mirrored{screen.x - s.x, screen.y - s.y};
        const engine::Vector2 fromCentre{mirrored.x - centre.x, mirrored.y - centre.y};
        if (std::abs(fromCentre.x) > 0.00001f || std::abs(fromCentre.y) > 0.00001f) direction = fromCentre;
    }
    const float halfX = std::max(0.0f, centre.x - border);
    const float halfY = std::max(0.0f, centre.y - border);
    // The smaller step is the first border side the ray meets; an axis with almost no movement
    // gets infinity and cannot win. With a 1000x800 screen, border 100 and s = (300, 400), the
    // mirrored point is (700, 400), the direction (200, 0) and the step 400 / 200 = 2, which gives
    // (900, 400).
    const float stepX = std::abs(direction.x) > 0.00001f ? halfX / std::abs(direction.x) : INFINITY;
    const float stepY = std::abs(direction.y) > 0.00001f ? halfY / std::abs(direction.y) : INFINITY;
    const float step = std::min(stepX, stepY);
    const float depth = std::isfinite(s.z) ? s.z : 0.0f;
    return ClampToBorder({centre.x + direction.x * step, centre.y + direction.y * step, depth}, screen,
                         border);
}

}  // namespace

bool IsOffScreen(engine::Vector3 s, engine::Vector2 screen, float border) {
    return s.x <= border || s.x >= screen.x - border || s.y <= border || s.y >= screen.y - border;
}

float MarkerScale(float distance, float scaleFactor) {
    // Written as a negated test so that NaN takes this branch along with zero and negative
    // distances, before the division.
    if (!(distance > 0.0f)) return 5.0f;
    return std::clamp(100.0f / distance * scaleFactor, 0.2f, 5.0f);
}

PointerPlacement PlacePointer(const PointerInput& input) {
    PointerPlacement placement;
    // The comparison is strict: a depth of exactly HiddenBehindDepth still gets an arrow.
    if (input.behindDepth > HiddenBehindDepth) return placement;
    // On the camera plane the projection is no use either; that counts as behind.
    if (input.behindDepth >= 0.0f || !IsFinite(input.screenPoint)) {
        placement.show = PointerShow::EdgeArrow;
        placement.screenPoint = BehindCameraEdgePoint(input.screenPoint, input.screenSize, input.borderSize);
        return placement;
    }
    if (IsOffScreen(input.screenPoint, input.screenSize, input.borderSize)) {
        placement.show = PointerShow::EdgeArrow;
        placement.screenPoint = ClampToBorder(input.screenPoint, input.screenSize, input.borderSize);
        return placement;
    }
    placement.show = PointerShow::Marker;
    placement.screenPoint = input.screenPoint;
    placement.markerScale = MarkerScale(input.distance, input.scaleFactor);
    return placement;
}

}  // namespace Game::UI
