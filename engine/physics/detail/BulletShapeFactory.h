#pragma once

// Builds the Bullet shape that simulates a collider shape.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/ColliderShape.h"

namespace engine::physics_detail {

// Dimensions are clamped to a millimetre's fraction so that flat or point shapes stay simulable; the
// exact shape is still what queries use.
std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);

}  // namespace engine::physics_detail
