#pragma once

// Implemented by a component on an animator's object that sets IK goals: the animator calls it in the
// IK pass of every frame it was evaluated, after all animators have played.

namespace engine {

class IAnimatorIKListener {
public:
    virtual ~IAnimatorIKListener() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
