/*
 * Keeps a virtual camera registered with the CameraSystem while it is enabled and refreshes its
 * state on request. Enabling stores the number the system hands back, which settles ties of
 * priority. An update takes the state the subclass calculates through the impulse listeners on the
 * same object before storing it.
 */
#include "engine/camera/VirtualCameraBase.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/fields/FieldTable.h"

namespace engine {

void VirtualCameraBase::OnEnable() {
    activationNumber = GetServices().Require<CameraSystem>().AddVirtualCamera(*this);
}

void VirtualCameraBase::OnDisable() {
    // Find may come back null, so disabling without a camera system does nothing.
    if (auto* system = GetServices().Find<CameraSystem>()) system->RemoveVirtualCamera(*this);
}

bool VirtualCameraBase::IsManaged() const {
    const GameObject* parent = GetGameObject().Parent();
    if (!parent) return false;
    for (const VirtualCameraBase* camera : parent->GetComponents<VirtualCameraBase>()) {
        if (camera->ManagesChildren()) return true;
    }
    return false;
}

void VirtualCameraBase::UpdateState(float deltaTime) {
    CameraState next = CalculateState(deltaTime);
    for (const ImpulseListener* listener : GetGameObject().GetComponents<ImpulseListener>()) {
        // Listeners change one local copy in turn, so each builds on the one before, and State()
        // keeps the previous result until the last has run.
        if (listener->IsActiveAndEnabled()) listener->Apply(next);
    }
    state = next;
}

void VirtualCameraBase::DescribeFields(FieldTable<VirtualCameraBase>& table) {
    table.Property("priority", &VirtualCameraBase::Priority, &VirtualCameraBase::SetPriority);
}

}  // namespace engine
