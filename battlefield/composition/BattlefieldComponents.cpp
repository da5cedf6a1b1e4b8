/*
 * One function pairs each component class with the string that stands for it in content. It keeps
 * no state of its own: everything goes into the registry passed in. The strings are the class
 * names without their namespaces, although the classes come from four of them, so a new class
 * needs a short name that is not yet taken here.
 */
#include "battlefield/composition/BattlefieldComponents.h"

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/animation/IKController.h"
#include "battlefield/animation/RandomizeAnimator.h"
#include "battlefield/animation/Randomizer.h"
#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/BuildingLevelEndConditionScript.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/buildings/PartsSeparator.h"
#include "battlefield/installers/BuildingInstaller.h"
#include "battlefield/installers/TurretInstaller.h"
#include "battlefield/installers/UnitAnimationInstaller.h"
#include "battlefield/installers/UnitInstaller.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/soldiers/AllyController.h"
#include "battlefield/soldiers/EnemyController.h"
#include "battlefield/soldiers/HumanoidBehavior.h"
#include "battlefield/soldiers/places/PatrolPlace.h"
#include "battlefield/soldiers/places/WorkingPlace.h"
#include "battlefield/ticker/IBehaviourController.h"
#include "battlefield/turrets/AirDefenceWeaponInstaller.h"
#include "battlefield/turrets/TurretController.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "battlefield/vehicles/EnemyCarController.h"
#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "battlefield/vehicles/IUnitSpawner.h"
#include "battlefield/vehicles/VehicleInstallers.h"
#include "battlefield/waves/Wave.h"
#include "battlefield/waves/WavesController.h"
#include "engine/camera/Camera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/sound/ISoundController.h"

namespace Game::Composition {

// The string is a separate literal, so renaming a class does not rename its content key. Changing
// a key means changing the content that uses it as well.
void RegisterBattlefieldComponents(engine::ComponentRegistry& registry) {
    // Units: body, installers.
    registry.Register<Scripts::Units::UnitController>("UnitController");
    // This installer binds the UnitController of its own object, so the two names belong on the
    // same object in content.
    registry.Register<Scripts::Installers::UnitInstaller>("UnitInstaller");
    // Looks for its animation controllers and animator from its own object downwards, so it has to
    // sit at or above them on the model.
    registry.Register<Scripts::Installers::UnitAnimationInstaller>("UnitAnimationInstaller");

    // Soldiers: behaviour, states, work places.
    registry.Register<Scripts::Units::HumanoidBehavior>("HumanoidBehavior");
    registry.Register<Scripts::Units::AllyController>("AllyController");
    registry.Register<Scripts::Units::EnemyController>("EnemyController");
    registry.Register<Scripts::Units::WorkingPlace>("WorkingPlace");
    registry.Register<Scripts::Units::PatrolPlace>("PatrolPlace");

    // Units: weapon, senses, effects, animation.
    registry.Register<Scripts::Units::UnitDetector>("UnitDetector");
    // Bound by both UnitInstaller and TurretInstaller, so a change to this component reaches units
    // and turrets alike.
    registry.Register<Scripts::Units::ShootingController>("ShootingController");
    registry.Register<Scripts::Units::UnitEffectController>("UnitEffectController");
    registry.Register<Scripts::Units::UnitAnimationController>("UnitAnimationController");
    registry.Register<Scripts::Units::IKController>("IKController");
    registry.Register<Scripts::Units::RandomizeAnimator>("RandomizeAnimator");
    registry.Register<Scripts::Units::Randomizer>("Randomizer");

    // Buildings and props.
    registry.Register<Scripts::Building::BuildingController>("BuildingController");
    // Joins the level's target list as buildings do, and leaves it on its death.
    registry.Register<Scripts::Building::ExplodingObject>("ExplodingObject");
    // Content sets its two meshes as fields; its parts are handed over in code through Construct.
    registry.Register<Scripts::Building::PartsSeparator>("PartsSeparator");
    registry.Register<Scripts::Building::BuildingLevelEndConditionScript>("BuildingLevelEndConditionScript");
    // Its place in the hierarchy matters: every collider from its object downwards counts as a
    // part, and a wrong one stops the scope from being built.
    registry.Register<Scripts::Installers::BuildingInstaller>("BuildingInstaller");

    // Vehicles and turrets.
    registry.Register<Scripts::Units::EnemyCarController>("EnemyCarController");
    // LevelUnitsContainer looks for this component on an object to leave troop carriers out of the
    // ally count.
    registry.Register<Scripts::Units::EnemySpawnerCarController>("EnemySpawnerCarController");
    registry.Register<Scripts::Installers::VehicleInstaller>("VehicleInstaller");
    registry.Register<Scripts::Installers::VehicleModelInstaller>("VehicleModelInstaller");
    registry.Register<Scripts::Units::TurretController>("TurretController");
    // Expects the weapon, detector and effects components, registered above with the units, below
    // its own object.
    registry.Register<Scripts::Installers::TurretInstaller>("TurretInstaller");
    registry.Register<Scripts::Installers::AirDefenceWeaponInstaller>("AirDefenceWeaponInstaller");

    // Battle flow and waves.
    registry.Register<Scripts::Infrastructure::WavesController>("WavesController");
    registry.Register<Scripts::Infrastructure::Wave>("Wave");
}

}  // namespace Game::Composition
