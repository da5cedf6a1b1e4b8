#include "battlefield/composition/BattlefieldComponents.h"

#include "battlefield/installers/UnitAnimationInstaller.h"
#include "battlefield/installers/UnitInstaller.h"
#include "battlefield/units/UnitController.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

void RegisterBattlefieldComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // Units: body, installers.
    registry.Register<Scripts::Units::UnitController>("UnitController");
    registry.Register<Scripts::Installers::UnitInstaller>("UnitInstaller");
    registry.Register<Scripts::Installers::UnitAnimationInstaller>("UnitAnimationInstaller");

    // Units: weapon, senses, effects, animation.

    // Buildings and props.
}

}  // namespace Game::Composition
