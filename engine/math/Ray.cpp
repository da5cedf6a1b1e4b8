/*
 * Writes a ray as one-line text, delegating both vectors to Vector3's operator<<.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Ray& ray) {
    return out << "Ray(origin " << ray.origin << ", direction " << ray.direction << ')';
}

}  // namespace engine
