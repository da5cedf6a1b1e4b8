/*
 * Declares what a vehicle's scope can inject and where each component is looked up. The body
 * installer resolves the detector and effect objects itself, so that a reference set in content
 * wins over a search, and binds by object; the agent and the weapon are left to the builder's own
 * child search. The model installer binds the animation side through the builder alone.
 */
#include "battlefield/vehicles/VehicleInstallers.h"

#include <stdexcept>
#include <string>

#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/fields/FieldTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Scripts::Installers {

namespace {

// Returns the object carrying the component, since the binding wants an object and not the
// component. With neither a set reference nor a T found below, it throws with the installer's
// path, so a vehicle with incomplete content fails while its scope is being built.
template <class T>
engine::GameObject& VehiclePartObject(const engine::Ref<T>& set, const engine::GameObject& installer,
                                      const char* field) {
    T* component = set ? set.Get() : installer.GetComponentInChildren<T>(true);
    if (!component) {
        throw std::runtime_error("VehicleInstaller on '" + installer.Path() + "': " + field +
                                 " is not set and no " + engine::TypeName<T>() + " lies below the installer");
    }
    return component->GetGameObject();
}

}  // namespace

void VehicleInstaller::DescribeFields(engine::FieldTable<VehicleInstaller>& table) {
    table.Field("detector", &VehicleInstaller::_detector)
        .Field("effectController", &VehicleInstaller::_effectController);
}

void VehicleInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    engine::GameObject& own = GetGameObject();
    builder.BindOnObject<Units::UnitDetector>(VehiclePartObject(_detector, own, "detector"));
    builder.BindOnObject<Units::UnitEffectController>(
        VehiclePartObject(_effectController, own, "effectController"));
    builder.BindFromChildren<engine::NavMeshAgent>();
    // The unit body is bound on the installer's own object, with no search below it.
    builder.BindOnObject<Units::UnitController>(own);
    builder.BindFromChildren<Units::ShootingController>();
}

void VehicleModelInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    // Animation controllers and rigid bodies are bound as lists because a model may carry several;
    // the animator is bound as a single one.
    builder.BindListFromChildren<Units::UnitAnimationController>();
    builder.BindFromChildren<engine::Animator>();
    builder.BindListFromDescendants<engine::Rigidbody>();
}

}  // namespace Game::Scripts::Installers
