/*
 * Writes a rectangle as text, for example Rect(x 1, y 2, width 3, height 4).
 */
#include "engine/math/Rect.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << "Rect(x " << rect.x << ", y " << rect.y << ", width " << rect.width << ", height "
               << rect.height << ')';
}

}  // namespace engine
