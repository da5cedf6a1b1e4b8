#pragma once

// The scope of one vehicle, in two parts that join its context. The body part, on the vehicle's root:
// its detector and effects (from the objects set in content, else the first below), its agent, its
// body and its weapon. The model part, on the intact model: the animation controllers, the animator
// and the rigid bodies below the model as the body's ragdoll. The wreck's parts lie outside the model,
// so they are never ragdoll limbs: they fly off with the wreck's push and the death animation leaves
// them alone.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInstaller.h"
#include "engine/fields/FieldTableFwd.h"

namespace Game::Scripts::Units {
class UnitDetector;
class UnitEffectController;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Installers {

class VehicleInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    static void DescribeFields(engine::FieldTable<VehicleInstaller>& table);

    void InstallBindings(engine::di::ScopeBuilder& builder) override;

private:
    engine::Ref<Units::UnitDetector> _detector;
    engine::Ref<Units::UnitEffectController> _effectController;
};

class VehicleModelInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::ScopeBuilder& builder) override;
};

}  // namespace Game::Scripts::Installers
