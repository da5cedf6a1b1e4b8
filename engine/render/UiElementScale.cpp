/*
 * Measures scale as the on-screen length of the element's x axis, so rotation leaves it alone: (0,
 * 2) gives 2.
 */
#include "engine/render/UiElementScale.h"

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float UiElementScale(const RectTransform& rect) {
    const Matrix4x4 toScreen = rect.LocalToScreenMatrix();
    return Vector2(toScreen(0, 0), toScreen(1, 0)).Magnitude();
}

}  // namespace engine
