/*
 * Moves each corner of a box through the matrix and grows a new box around the results.
 */
#include "engine/visual/TransformedBounds.h"

namespace engine {

Bounds TransformedBounds(const Bounds& local, const Matrix4x4& transform) {
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    Bounds result(transform.MultiplyPoint3x4(min), Vector3::zero);
    for (int corner = 1; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose max over min for x, y and z, so corner 5 is (max.x, min.y,
        // max.z). Corner 0 already seeded the result.
        const Vector3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                            corner & 4 ? max.z : min.z};
        result.Encapsulate(transform.MultiplyPoint3x4(point));
    }
    return result;
}

}  // namespace engine
