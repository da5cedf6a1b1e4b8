#pragma once

// Where one battle pointer goes this frame, from the camera's projection of its target: the on-screen
// marker on the target, the edge arrow at the border, or nothing. Pure, so the border, scale and
// behind-camera rules are tested as a table.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game::UI {

enum class PointerShow { Hidden, EdgeArrow, Marker };

struct PointerPlacement {
    PointerShow show = PointerShow::Hidden;
    // Screen pixels (from the bottom-left corner); z the projected depth.
    engine::Vector3 screenPoint;
    // Uniform scale of the marker; 1 for the arrow.
    float markerScale = 1.0f;
};

struct PointerInput {
    // The camera's projection of the target's aim point; a point behind the camera comes mirrored.
    engine::Vector3 screenPoint;
    // How far the aim point lies behind the camera plane (positive behind), in world units.
    float behindDepth = 0.0f;
    // Camera to target distance, for the marker's scale.
    float distance = 0.0f;
    engine::Vector2 screenSize;
    float borderSize = 0.0f;
    float scaleFactor = 1.0f;
};

// Targets farther behind the camera than this show nothing.
inline constexpr float HiddenBehindDepth = 90.0f;

// Inclusive: a point exactly borderSize from an edge is off screen.
bool IsOffScreen(engine::Vector3 screenPoint, engine::Vector2 screenSize, float borderSize);

// clamp(100 / distance * scaleFactor, 0.2, 5).
float MarkerScale(float distance, float scaleFactor);

// A target behind the camera is never drawn as on screen: its mirrored projection is mirrored back
// about the screen centre and pushed out to the border, so the arrow points the way to turn.
PointerPlacement PlacePointer(const PointerInput& input);

}  // namespace Game::UI
