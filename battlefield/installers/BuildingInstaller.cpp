/*
 * Checks the colliders that would become a building's parts, then binds them as a list.
 * InstallBindings finds the building the installer belongs to and asks WhyNoPart about each
 * collider; the first one with a reason against it ends the installation with an error naming both
 * objects.
 */
#include "battlefield/installers/BuildingInstaller.h"

#include <string>
#include <vector>

#include "battlefield/buildings/BuildingController.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiTypes.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/physics/Collider.h"

namespace Game::Scripts::Installers {

namespace {

// A null root contains nothing, so a building without a destroyed version passes this test.
bool IsWithin(const engine::GameObject& object, const engine::GameObject* root) {
    return root != nullptr && (&object == root || object.IsDescendantOf(*root));
}

// Why a collider of the installer's subtree is no part of `building`; empty when it is one.
std::string WhyNoPart(const engine::Collider& collider, const Building::BuildingController& building) {
    const engine::GameObject& object = collider.GetGameObject();
    if (&object == &building.GetGameObject()) return "the building's own collider";
    if (IsWithin(object, building.destroyedVersion.Get())) return "a collider of its destroyed version";
    // Climbs from the collider to the building, so a collider nested deeper inside the camera
    // detector is caught too. The name counts only on a direct child of the building; a part that
    // happens to share it further down is accepted.
    for (const engine::GameObject* each = &object; each != nullptr && each != &building.GetGameObject();
         each = each->Parent()) {
        if (each->Name() == Building::BuildingController::CameraDetectorName &&
            each->Parent() == &building.GetGameObject()) {
            return "its camera detector";
        }
    }
    return {};
}

}  // namespace

void BuildingInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    const engine::GameObject& own = GetGameObject();
    // The search goes upwards first, for an installer inside the building, then downwards, for one
    // placed above it. With no building found the checks are skipped and the list is bound as it
    // is.
    const auto* building = own.GetComponentInParent<Building::BuildingController>(true);
    if (building == nullptr) building = own.GetComponentInChildren<Building::BuildingController>(true);
    if (building != nullptr) {
        for (const engine::Collider* collider : own.GetComponentsInChildren<engine::Collider>(true)) {
            const std::string why = WhyNoPart(*collider, *building);
            if (why.empty()) continue;
            throw engine::di::ContainerError("BuildingInstaller on '" + own.Path() + "': '" +
                                             collider->GetGameObject().Path() +
                                             "' would be a part, but it is " + why +
                                             "; place the installer on the object that holds the parts");
        }
    }
    builder.BindListFromChildren<engine::Collider>();
}

}  // namespace Game::Scripts::Installers
