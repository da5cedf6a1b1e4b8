/*
 * Adapts Bullet's broad-phase callbacks to a callable that receives collider records. Candidates
 * come from bounding boxes, so an exact shape test is still needed to confirm a hit.
 */
#pragma once

// Broad-phase visitors handing each candidate collider's record to a callable: along a ray, or in a box.

#include <btBulletDynamicsCommon.h>

#include <utility>

#include "engine/physics/detail/ColliderRecord.h"

namespace engine::physics_detail {

template <typename Visit>
struct RayCandidates : btBroadphaseRayCallback {
    RayCandidates(const btVector3& from, const btVector3& to, Visit visit) : visit(std::move(visit)) {
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            // Bullet's box test multiplies by these inverses; a zero component gets a huge value
            // instead of a division by zero.
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        // The length of the ray, which limits how far the walk goes.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        visit(RecordOf(*proxy));
        // The visitor cannot end the walk early.
        return true;
    }

    Visit visit;
};

template <typename Visit>
struct BoxCandidates : btBroadphaseAabbCallback {
    explicit BoxCandidates(Visit visit) : visit(std::move(visit)) {}

    bool process(const btBroadphaseProxy* proxy) override {
        visit(RecordOf(*proxy));
        return true;
    }

    Visit visit;
};

}  // namespace engine::physics_detail
