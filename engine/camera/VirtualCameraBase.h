#pragma once

// A place the real camera can be put: it works out a camera state every rig update, and the brain of
// the real camera shows the live one. The live camera is the enabled top-level one of highest
// priority; on a tie, the one enabled last. Cameras under a managing camera (a state-driven camera)
// are updated and chosen by it instead.

#include <cstdint>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine {

class VirtualCameraBase : public Component {
public:
    // "priority"; each kind of virtual camera starts its table with it.
    static void DescribeFields(FieldTable<VirtualCameraBase>& table);

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    // Later activations win ties of priority.
    std::uint64_t ActivationNumber() const { return activationNumber; }

    // The state of the last rig update, shake included.
    const CameraState& State() const { return state; }
    // Works the state out for this frame, then lets the listeners beside it shake it.
    void UpdateState(float deltaTime);

    // Whether the object's parent holds a camera that chooses among its children.
    bool IsManaged() const;

protected:
    virtual CameraState CalculateState(float deltaTime) = 0;
    // A managing camera updates and chooses among the cameras on its child objects.
    virtual bool ManagesChildren() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int priority = 10;
    std::uint64_t activationNumber = 0;
    CameraState state;
};

}  // namespace engine
