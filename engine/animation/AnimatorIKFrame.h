#pragma once

// The inverse-kinematics goals one animator was given in this frame's IK pass; every pass starts from
// zero weights, so a goal not set this frame does not pull.

#include <array>
#include <cstddef>

#include "engine/animation/AvatarIKGoal.h"
#include "engine/math/Vector3.h"

namespace engine {

struct AnimatorIKFrame {
    struct Goal {
        float positionWeight = 0.0f;
        Vector3 position;
    };

    std::array<Goal, kAvatarIKGoalCount> goals{};
    float lookAtWeight = 0.0f;
    Vector3 lookAtPosition;

    Goal& Of(AvatarIKGoal goal) { return goals[static_cast<std::size_t>(goal)]; }
    const Goal& Of(AvatarIKGoal goal) const { return goals[static_cast<std::size_t>(goal)]; }
};

}  // namespace engine
