#pragma once

// Makes the Bullet constraint of a joint for its bodies as they are now (shape centres included).

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/JointRecord.h"

namespace engine::physics_detail {

// connected is null for a joint fixed to the world.
std::unique_ptr<btTypedConstraint> MakeBulletConstraint(const JointRecord& joint, ColliderRecord& body,
                                                        ColliderRecord* connected);

}  // namespace engine::physics_detail
