#pragma once

// A weapon mount on the lobby's drone model: it shows a preview of the weapon kind it holds and, when
// asked, installs a weapon model in the preview's place after a delay of real milliseconds. The
// install is a routine of the mount, so it ends with the model when the model is rebuilt first.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game::Scripts::Units {

// The kind of weapon a mount holds.
enum class DroneViewSlotType : std::int32_t {
    MachineGun = 0,
    Rocket = 1,
};

inline std::span<const engine::EnumName<DroneViewSlotType>> DescribeEnum(DroneViewSlotType) {
    static constexpr engine::EnumName<DroneViewSlotType> names[] = {
        {"MachineGun", DroneViewSlotType::MachineGun},
        {"Rocket", DroneViewSlotType::Rocket},
    };
    return names;
}

class DroneViewSlot final : public engine::Component {
public:
    // The placement of an installed or previewed weapon in its holder's space, the same on every mount.
    static constexpr engine::Vector3 _rocketOffset{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 _rocketScale{10.0f, 10.0f, 10.0f};
    static constexpr engine::Vector3 _rocketEuler{90.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 _machineGunOffset{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vector3 _machineGunScale{8.0f, 8.0f, 8.0f};
    static constexpr engine::Vector3 _machineGunEuler{0.0f, 0.0f, 0.0f};

    static void DescribeFields(engine::FieldTable<DroneViewSlot>& t);

    // Raised when the mount starts installing its weapon.
    engine::ReactiveCommand<>& OnSlotCreate() { return _onSlotCreate; }

    // Installs `view` after the mount's delay when the kind is the mount's own; returns at once. A set
    // material goes to every mesh renderer of a machine gun.
    void SetupSlot(DroneViewSlotType targetWeaponSlot, const engine::TemplateHandle& view,
                   const engine::MaterialHandle& newMaterial);
    // Shows the preview weapon of that kind when the kind is the mount's own.
    void ActivateSlot(DroneViewSlotType targetWeaponSlot);

    void SetDelay(int milliseconds) { _delay = milliseconds; }
    // The weapon placed by the last install that ended; null before.
    engine::GameObject* InstalledView() const { return _installed.Get(); }

    DroneViewSlotType weaponType = DroneViewSlotType::MachineGun;
    // The preview weapons' holder; it marks where the weapon goes and goes itself once one is installed.
    engine::Ref<engine::GameObject> previewSlot;
    // Preview weapons, by DroneViewSlotType.
    std::vector<engine::Ref<engine::GameObject>> innerViews;

protected:
    void Awake() override;

private:
    engine::Routine Install(engine::TemplateHandle view, engine::MaterialHandle newMaterial);
    // Where weapons go: the preview holder's parent, else this object.
    engine::Transform& WeaponParent();

    engine::ReactiveCommand<> _onSlotCreate;
    engine::Ref<engine::GameObject> _weaponParent;
    engine::Ref<engine::GameObject> _installed;
    int _delay = 0;
};

}  // namespace Game::Scripts::Units
