#pragma once

// Finds the trigger pairs of a step: those overlapping on the final poses, and those a fast body's
// swept shape passed through, so a thin trigger is not skipped between two steps.

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/core/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/TriggerTree.h"

namespace engine::physics_detail {

// Tests every tracked pair with a trigger on the current poses; broad-phase bounds must be current.
void CollectTriggerOverlaps(btCollisionWorld& world, std::vector<ColliderPair>& overlapping);

// Casts the mover's shape from one pose to another and records each trigger pair it touched.
void CollectSweptTriggerPairs(const btCollisionWorld& world, const ColliderRecord& mover,
                              const btTransform& from, const btTransform& to,
                              const LayerCollisionMatrix& matrix, std::vector<ColliderPair>& swept);

// The same for a solid mover, against the triggers of the tree only.
void CollectSweptTriggerPairs(const TriggerTree& triggers, const ColliderRecord& mover,
                              const btTransform& from, const btTransform& to,
                              const LayerCollisionMatrix& matrix, float allowedPenetration,
                              std::vector<ColliderPair>& swept);

}  // namespace engine::physics_detail
