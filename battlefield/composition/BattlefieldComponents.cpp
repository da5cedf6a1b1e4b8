#include "battlefield/composition/BattlefieldComponents.h"

#include "battlefield/buildings/BuildingController.h"
#include "battlefield/buildings/ExplodingObject.h"
#include "battlefield/vehicles/EnemySpawnerCarController.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

void RegisterBattlefieldComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // Units: body, installers.

    // Units: weapon, senses, effects, animation.

    // Buildings and props.
    registry.Register<Scripts::Building::BuildingController>("BuildingController");
    registry.Register<Scripts::Building::ExplodingObject>("ExplodingObject");
    registry.Register<Scripts::Units::EnemySpawnerCarController>("EnemySpawnerCarController");
}

}  // namespace Game::Composition
