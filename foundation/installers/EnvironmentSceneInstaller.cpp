#include "foundation/installers/EnvironmentSceneInstaller.h"

#include "battle-ui/screens/WinScreen.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/registry/LevelUnitsContainer.h"
#include "battlefield/units/UnitController.h"
#include "engine/di/ScopeBuilder.h"

namespace Game::Scripts::Installers {

void EnvironmentSceneInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindListFromHierarchy<Building::BuildingController>();
    builder.BindListFromHierarchy<Building::ExplodingObject>();
    builder.BindListFromHierarchy<Units::UnitController>();
    builder.BindInterfaces<Infrastructure::LevelUnitsContainer, Infrastructure::ILevelUnitsContainer>();
}

}  // namespace Game::Scripts::Installers
