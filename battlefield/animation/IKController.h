#pragma once

// Holds the hands on the weapon: in each inverse-kinematics pass of the animator on its object, pulls
// each hand towards its target while active, and releases both hands and the look-at otherwise.

#include "engine/animation/IAnimatorIKListener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Game::Scripts::Units {

class IKController final : public engine::Component, public engine::IAnimatorIKListener {
public:
    static void DescribeFields(engine::FieldTable<IKController>& t);

    void OnAnimatorIK(int layerIndex) override;

    // Null when absent.
    engine::Transform* RightHandObj() const;
    void SetRightHandObj(engine::Transform* target);
    engine::Transform* LeftHandObj() const;
    void SetLeftHandObj(engine::Transform* target);

    // Whether the hands follow their targets.
    bool ikActive = false;

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> rightHandObj;
    engine::Ref<engine::GameObject> leftHandObj;
};

}  // namespace Game::Scripts::Units
