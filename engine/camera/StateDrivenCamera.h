#pragma once

// A managing virtual camera that shows one of the virtual cameras on its child objects, chosen by the
// current state of an animator: each instruction maps a state name to a child camera. Without a
// matching instruction it shows its first child camera. Switching children blends by its own blend.

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class StateDrivenCamera : public VirtualCameraBase {
public:
    static void DescribeFields(FieldTable<StateDrivenCamera>& table);

    struct Instruction {
        std::string stateName;
        Ref<VirtualCameraBase> camera;

        static void DescribeFields(FieldTable<Instruction>& table);
    };

    Animator* AnimatedTarget() const { return animatedTarget.Get(); }
    void SetAnimatedTarget(Animator* animator) { animatedTarget = Ref<Animator>(animator); }
    const std::vector<Instruction>& Instructions() const { return instructions; }
    void SetInstructions(std::vector<Instruction> list) { instructions = std::move(list); }
    const CameraBlend& DefaultBlend() const { return defaultBlend; }
    void SetDefaultBlend(const CameraBlend& blend) { defaultBlend = blend; }

    // Enabled virtual cameras on active child objects, in hierarchy order.
    std::vector<VirtualCameraBase*> ChildCameras() const;
    // The child shown at the last rig update.
    VirtualCameraBase* LiveChild() const { return blender.Current(); }

protected:
    CameraState CalculateState(float deltaTime) override;
    bool ManagesChildren() const override { return true; }

private:
    VirtualCameraBase* ChooseChild(const std::vector<VirtualCameraBase*>& children) const;

    Ref<Animator> animatedTarget;
    std::vector<Instruction> instructions;
    CameraBlend defaultBlend;
    CameraBlender blender;
};

}  // namespace engine
