#pragma once

// The limbs an inverse-kinematics pass can pull towards a position.

namespace engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

inline constexpr int kAvatarIKGoalCount = 4;

}  // namespace engine
