/*
 * Shows a preview weapon on one of the drone's mounts and later swaps it for the real model. Calls
 * name a weapon type, and a slot of another type ignores them. ActivateSlot reveals the preview,
 * while SetupSlot starts a delayed routine that creates the weapon and removes the preview, after
 * which ActivateSlot has no effect.
 */
#include "lobby/model/DroneViewSlot.h"

#include <cstddef>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/visual/MeshRenderer.h"

namespace Game::Scripts::Units {

namespace {

struct Placement {
    engine::Vector3 scale;
    engine::Vector3 euler;
    engine::Vector3 offset;
};

// Any type other than Rocket gets the machine-gun placement.
Placement PlacementOf(DroneViewSlotType type) {
    if (type == DroneViewSlotType::Rocket) {
        return {DroneViewSlot::_rocketScale, DroneViewSlot::_rocketEuler, DroneViewSlot::_rocketOffset};
    }
    return {DroneViewSlot::_machineGunScale, DroneViewSlot::_machineGunEuler,
            DroneViewSlot::_machineGunOffset};
}

void Place(engine::Transform& transform, const Placement& placement) {
    transform.SetLocalScale(placement.scale);
    transform.SetLocalEulerAngles(placement.euler);
    transform.SetLocalPosition(placement.offset);
}

}  // namespace

void DroneViewSlot::DescribeFields(engine::FieldTable<DroneViewSlot>& t) {
    t.Field("weaponType", &DroneViewSlot::weaponType)
        .Field("previewSlot", &DroneViewSlot::previewSlot)
        .Field("innerViews", &DroneViewSlot::innerViews);
}

// The preview's parent is remembered now because Install destroys the preview, yet the weapon must
// hang from the same holder.
void DroneViewSlot::Awake() {
    if (previewSlot && previewSlot->GetTransform().Parent() != nullptr) {
        _weaponParent = previewSlot->GetTransform().Parent()->GetGameObject();
    } else {
        engine::Log::Error("DroneViewSlot on '" + GetGameObject().Path() +
                           "' has no preview holder, so its weapon goes on the mount itself");
    }
}

engine::Transform& DroneViewSlot::WeaponParent() {
    return _weaponParent ? _weaponParent->GetTransform() : GetTransform();
}

void DroneViewSlot::SetupSlot(DroneViewSlotType targetWeaponSlot, const engine::TemplateHandle& view,
                              const engine::MaterialHandle& newMaterial) {
    if (targetWeaponSlot != weaponType) return;
    // Fires before the delay, so listeners run while the new weapon does not exist yet.
    _onSlotCreate.Execute();
    engine::StartRoutine(*this, Install(view, newMaterial));
}

// The handles are taken by value because the routine outlives the call that started it, and
// references could dangle across the wait.
engine::Routine DroneViewSlot::Install(engine::TemplateHandle view, engine::MaterialHandle newMaterial) {
    co_await engine::DelayMilliseconds{_delay};
    // Leaving here keeps the preview in place.
    if (!view.IsSet()) {
        engine::Log::Error("DroneViewSlot on '" + GetGameObject().Path() +
                           "': the weapon to install has no model" +
                           (view.path.empty() ? std::string() : " (\"" + view.path + "\")"));
        co_return;
    }
    engine::GameObject& weapon = engine::Instantiate(view.Factory(), WeaponParent());
    Place(weapon.GetTransform(), PlacementOf(weaponType));
    // Only guns are recoloured; an unset material keeps the model's own.
    if (weaponType == DroneViewSlotType::MachineGun && newMaterial.IsSet()) {
        for (engine::MeshRenderer* renderer : weapon.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            renderer->SetSharedMaterial(newMaterial.asset);
        }
    }
    _installed = weapon;
    if (previewSlot) engine::Destroy(*previewSlot);
    // Cleared so that later calls see no preview.
    previewSlot = nullptr;
}

void DroneViewSlot::ActivateSlot(DroneViewSlotType targetWeaponSlot) {
    if (targetWeaponSlot != weaponType || !previewSlot) return;
    previewSlot->SetActive(true);
    // The type's numeric value selects the entry in innerViews, so the authored order must match
    // the enum.
    const auto index = static_cast<std::size_t>(targetWeaponSlot);
    if (index >= innerViews.size() || !innerViews[index]) {
        engine::Log::Warning("DroneViewSlot on '" + GetGameObject().Path() + "' has no preview weapon at " +
                             std::to_string(index));
        return;
    }
    engine::GameObject& preview = *innerViews[index];
    preview.SetActive(true);
    // Placed under its current parent first; after SetParent the same numbers would be relative to
    // previewSlot.
    Place(preview.GetTransform(), PlacementOf(targetWeaponSlot));
    preview.GetTransform().SetParent(&previewSlot->GetTransform(), true);
}

}  // namespace Game::Scripts::Units
