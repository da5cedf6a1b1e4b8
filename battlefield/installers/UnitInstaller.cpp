/*
 * Fills a unit's scope from two sources. The detector and effects come from the objects content
 * names, or from a search when it names none; the rest is looked up from the installer's own
 * object. A detector or effects component that cannot be found stops the installation with an
 * exception.
 */
#include "battlefield/installers/UnitInstaller.h"

#include <stdexcept>
#include <string>

#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/fields/FieldTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Scripts::Installers {

namespace {

// Returns the object that carries the component, since BindOnObject takes an object. A set
// reference wins over the search, and the search also takes in inactive children; `field` only
// serves the error text.
template <class T>
engine::GameObject& ObjectOf(const engine::Ref<T>& set, const engine::GameObject& installer,
                             const char* field) {
    T* component = set ? set.Get() : installer.GetComponentInChildren<T>(true);
    if (!component) {
        throw std::runtime_error("UnitInstaller on '" + installer.Path() + "': " + field +
                                 " is not set and no " + engine::TypeName<T>() + " lies below the installer");
    }
    return component->GetGameObject();
}

}  // namespace

void UnitInstaller::DescribeFields(engine::FieldTable<UnitInstaller>& table) {
    table.Field("detector", &UnitInstaller::_detector)
        .Field("effectController", &UnitInstaller::_effectController);
}

void UnitInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    engine::GameObject& own = GetGameObject();
    builder.BindOnObject<Units::UnitDetector>(ObjectOf(_detector, own, "detector"));
    builder.BindOnObject<Units::UnitEffectController>(ObjectOf(_effectController, own, "effectController"));
    // The unit's own body carries its capsule, not a ragdoll limb.
    builder.BindListFromDescendants<engine::Rigidbody>();
    builder.BindFromChildren<engine::NavMeshAgent>();
    // The installer has to share its object with the UnitController, unlike the weapon and agent,
    // which are searched for.
    builder.BindOnObject<Units::UnitController>(own);
    builder.BindFromChildren<Units::ShootingController>();
}

}  // namespace Game::Scripts::Installers
