/*
 * Gathers the usable child cameras, updates them, picks one by the animator's state and passes it
 * to a blender that produces the resulting state. The list is rebuilt on each calculation, so
 * children that are enabled, disabled or added take effect at the next one. With no usable child,
 * the camera reports its own transform's pose.
 */
#include "engine/camera/StateDrivenCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"

namespace engine {

std::vector<VirtualCameraBase*> StateDrivenCamera::ChildCameras() const {
    std::vector<VirtualCameraBase*> children;
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.GetChild(i);
        // Only direct children are searched; cameras deeper in the hierarchy are not found.
        if (!child.ActiveInHierarchy()) continue;
        for (VirtualCameraBase* camera : child.GetComponents<VirtualCameraBase>()) {
            if (camera->IsActiveAndEnabled()) children.push_back(camera);
        }
    }
    return children;
}

// Needs a non-empty list, which CalculateState ensures by returning early, because the fallback
// takes the front element.
VirtualCameraBase* StateDrivenCamera::ChooseChild(const std::vector<VirtualCameraBase*>& children) const {
    if (const Animator* animator = animatedTarget.Get()) {
        // List order is priority: the first instruction whose state matches and whose camera is
        // usable wins.
        for (const Instruction& instruction : instructions) {
            VirtualCameraBase* camera = instruction.camera.Get();
            if (!camera || !animator->IsInState(instruction.stateName)) continue;
            // A matching instruction that names a disabled camera or one that is not a child is
            // passed over, and later instructions still get their chance.
            if (std::find(children.begin(), children.end(), camera) != children.end()) return camera;
        }
    }
    return children.front();
}

CameraState StateDrivenCamera::CalculateState(float deltaTime) {
    const std::vector<VirtualCameraBase*> children = ChildCameras();
    if (children.empty()) {
        CameraState own;
        own.position = GetTransform().Position();
        own.rotation = GetTransform().Rotation();
        return own;
    }
    // Every child is updated, not just the chosen one, so a child's state is already current when
    // the choice switches to it.
    for (VirtualCameraBase* child : children) child->UpdateState(deltaTime);
    return blender.Update(*ChooseChild(children), defaultBlend, deltaTime);
}

void StateDrivenCamera::Instruction::DescribeFields(FieldTable<Instruction>& table) {
    table.Field("stateName", &Instruction::stateName).Field("camera", &Instruction::camera);
}

void StateDrivenCamera::DescribeFields(FieldTable<StateDrivenCamera>& table) {
    table.Inherit<VirtualCameraBase>()
        .Property("animatedTarget", &StateDrivenCamera::AnimatedTarget, &StateDrivenCamera::SetAnimatedTarget)
        .Property("instructions", &StateDrivenCamera::Instructions, &StateDrivenCamera::SetInstructions)
        .Property("defaultBlend", &StateDrivenCamera::DefaultBlend, &StateDrivenCamera::SetDefaultBlend);
}

}  // namespace engine
