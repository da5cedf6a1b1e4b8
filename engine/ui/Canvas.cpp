/*
 * Keeps the screen and reference sizes from which the canvas scale is derived. Both setters refuse
 * a side that is not positive, because ScaleFactor divides by the reference size and CanvasSize by
 * the scale. An accepted size raises layoutVersion even if it equals the old one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Canvas::Awake() {
    if (const auto* events = GetServices().Find<EventSystem>()) SetScreenSize(events->ScreenSize());
}

void Canvas::SetReferenceSize(Vector2 size) {
    // Checked before anything is stored, so a throw leaves the old size and version in place.
    RequirePositive(size, "SetReferenceSize");
    referenceSize = size;
    ++layoutVersion;
}

void Canvas::SetScreenSize(Vector2 size) {
    RequirePositive(size, "SetScreenSize");
    screenSize = size;
    ++layoutVersion;
}

float Canvas::ScaleFactor() const {
    // With a 1080 x 1920 reference, a 1080 x 2400 screen gives min(1, 1.25) = 1, so the canvas is
    // 1080 x 2400 units.
    return std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
}

void Canvas::RequirePositive(Vector2 size, const char* operation) const {
    if (size.x > 0.0f && size.y > 0.0f) return;
    std::ostringstream message;
    message << "Canvas::" << operation << " on '" << GetGameObject().Path()
            << "': the size must be positive, not " << size;
    throw std::invalid_argument(message.str());
}

void Canvas::DescribeFields(FieldTable<Canvas>& table) {
    table.Property("referenceSize", &Canvas::ReferenceSize, &Canvas::SetReferenceSize)
        .Property("sortOrder", &Canvas::SortOrder, &Canvas::SetSortOrder);
}

}  // namespace engine
