/*
 * Streams a colour as text, with its raw channels neither clamped nor rescaled.
 */
#include "engine/math/Color.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
