#pragma once

// Finds the trigger pairs of a step in the broad phase's own pair cache: those overlapping on the final
// poses, and those a fast body's swept shape passed through, so a thin trigger is not skipped between
// two steps. Bullet's step leaves each dynamic body's bounds around its pose before the step and the
// pose it predicted; a body that ended elsewhere, or is swept, has its bounds widened to what it
// covered, so the pairs of the step are cached without a second pass over the whole broad phase.

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/detail/ColliderRecord.h"

namespace engine::physics_detail {

// Widens the mover's broad-phase bounds, where they fall short, to its shape on its final pose and,
// when it is swept this step, along its path from stepStart.
void CoverStepInBroadphase(btCollisionWorld& world, const ColliderRecord& mover);

// Tests every cached pair with a trigger: touching on the final poses, or else passed through by a side
// swept this step. Broad-phase bounds must cover every collider's final shape.
void CollectTriggerPairs(btCollisionWorld& world, std::vector<ColliderPair>& overlapping,
                         std::vector<ColliderPair>& swept);

}  // namespace engine::physics_detail
