#include "foundation/installers/EnvironmentSceneInstaller.h"

#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/registry/LevelUnitsContainer.h"
#include "engine/di/ScopeBuilder.h"

#if __has_include("battlefield/units/UnitController.h")
#include "battlefield/units/UnitController.h"
#define DRONE_ENVIRONMENT_HAS_UNIT_BODY 1
#else
#define DRONE_ENVIRONMENT_HAS_UNIT_BODY 0
#endif

namespace Game::Scripts::Installers {

void EnvironmentSceneInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindListFromHierarchy<Building::BuildingController>();
    builder.BindListFromHierarchy<Building::ExplodingObject>();
#if DRONE_ENVIRONMENT_HAS_UNIT_BODY
    builder.BindListFromHierarchy<Units::UnitController>();
    builder.BindInterfaces<Infrastructure::LevelUnitsContainer, Infrastructure::ILevelUnitsContainer>();
#endif
}

}  // namespace Game::Scripts::Installers
