/*
 * Box queries and growth, worked out from the corners that Min and Max derive from centre and
 * extents. The tests rely on extents not being negative, so that the low corner never exceeds the
 * high one. Operations that grow the box rebuild it through FromMinMax, while Expand changes the
 * extents directly.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <ostream>

namespace engine {

// The constructor takes a full size and halves it: corners (0, 0, 0) and (4, 2, 2) give centre (2,
// 1, 1) and extents (2, 1, 1).
Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    return Bounds{(min + max) * 0.5f, max - min};
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y),
            std::clamp(point.z, low.z, high.z)};
}

// Zero for a point inside. No root is taken, so compare it with a squared radius.
float Bounds::SqrDistance(Vector3 point) const {
    return (ClosestPoint(point) - point).SqrMagnitude();
}

// Boxes overlap only if their ranges overlap on all three axes; one gap is enough to part them.
bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    const Vector3 otherLow = other.Min();
    const Vector3 otherHigh = other.Max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Slab method: narrow [entry, exit] by each axis's pair of planes.
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 lowVector = Min();
    const Vector3 highVector = Max();
    const float low[3] = {lowVector.x, lowVector.y, lowVector.z};
    const float high[3] = {highVector.x, highVector.y, highVector.z};
    // Starting at 0 gives 0 for an origin inside the box and rules out boxes behind it. On x, a
    // box from 2 to 4 seen from 0 gives 2 along +1; along -1 the exit becomes -2, below entry, so
    // it misses.
    float entry = 0.0f;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, so it misses unless it already runs
        // between them. Skipping the axis also avoids dividing by zero.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float inverse = 1.0f / direction[axis];
        const float near = (low[axis] - origin[axis]) * inverse;
        const float far = (high[axis] - origin[axis]) * inverse;
        // A negative direction meets the high plane first, so min and max sort the two crossings.
        entry = std::max(entry, std::min(near, far));
        exit = std::min(exit, std::max(near, far));
        if (entry > exit) {
            return std::nullopt;
        }
    }
    return entry;
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

// Half the amount goes on each side and the centre stays. Extents of 1 become 1.5 for amount 1;
// for -5 they would be -1.5 and stop at 0 instead.
void Bounds::Expand(float amount) {
    const float half = amount * 0.5f;
    extents = Vector3::Max(extents + Vector3{half, half, half}, Vector3::zero);
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "Bounds(center " << bounds.center << ", extents " << bounds.extents << ')';
}

}  // namespace engine
