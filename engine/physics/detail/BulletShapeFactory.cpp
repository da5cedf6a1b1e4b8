/*
 * Turns a collider shape into the matching Bullet convex shape, raising tiny dimensions to a
 * minimum and converting full sizes to the half extents and cylinder lengths Bullet expects.
 */
#include "engine/physics/detail/BulletShapeFactory.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

constexpr float kMinimumHalfExtent = 0.0005f;
constexpr float kDefaultBoxMargin = 0.04f;

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        const btVector3 half(std::max(box->size.x * 0.5f, kMinimumHalfExtent),
                             std::max(box->size.y * 0.5f, kMinimumHalfExtent),
                             std::max(box->size.z * 0.5f, kMinimumHalfExtent));
        auto result = std::make_unique<btBoxShape>(half);
        // Bullet's box keeps its margin inside the half extents, so a thin box needs a thinner margin.
        const float smallest = std::min({half.x(), half.y(), half.z()});
        // For a 2 x 0.1 x 2 box the smallest half extent is 0.05, so the margin becomes 0.01
        // instead of 0.04.
        result->setMargin(std::min(kDefaultBoxMargin, 0.2f * smallest));
        return result;
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        return std::make_unique<btSphereShape>(std::max(sphere->radius, kMinimumHalfExtent));
    }
    const auto& capsule = std::get<CapsuleShape>(shape);
    const float radius = std::max(capsule.radius, kMinimumHalfExtent);
    // Bullet wants the length between the cap centres, not the total height: height 2 with radius
    // 0.5 gives 1. A height below the diameter gives 0, which leaves a sphere.
    const float cylinder = std::max(0.0f, capsule.height - 2.0f * radius);
    switch (capsule.axis) {
        case ShapeAxis::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case ShapeAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        case ShapeAxis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace engine::physics_detail
