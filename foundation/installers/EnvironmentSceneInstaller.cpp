/*
 * Binds what a level's environment scene offers to the battle: objects already placed in the
 * scene, gathered as lists by type, and the spawner and units registry, which are reached through
 * their interfaces.
 */
#include "foundation/installers/EnvironmentSceneInstaller.h"

#include "battle-ui/screens/WinScreen.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/registry/LevelUnitsContainer.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/vehicles/UnitSpawner.h"
#include "battlefield/waves/WavesController.h"
#include "drone/view/VolumeController.h"
#include "engine/di/ScopeBuilder.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"

namespace Game::Scripts::Installers {

void EnvironmentSceneInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    // These four types are bound as lists because a level can hold several of each; the waves
    // controller below is bound as a single object.
    builder.BindListFromHierarchy<Building::BuildingController>();
    builder.BindListFromHierarchy<Building::ExplodingObject>();
    builder.BindListFromHierarchy<Units::UnitController>();
    builder.BindListFromHierarchy<VolumeController>();
    builder.BindInterfaces<Units::UnitSpawner, Units::IUnitSpawner>();
    builder.BindInterfaces<Infrastructure::LevelUnitsContainer, Infrastructure::ILevelUnitsContainer>();
    builder.BindFromHierarchy<Infrastructure::WavesController>();
}

}  // namespace Game::Scripts::Installers
