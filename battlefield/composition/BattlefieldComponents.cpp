#include "battlefield/composition/BattlefieldComponents.h"

#include "battlefield/animation/IKController.h"
#include "battlefield/animation/RandomizeAnimator.h"
#include "battlefield/animation/Randomizer.h"
#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

void RegisterBattlefieldComponents(engine::ComponentRegistry& registry) {
    // Units: body, installers.

    // Units: weapon, senses, effects, animation.
    registry.Register<Scripts::Units::UnitDetector>("UnitDetector");
    registry.Register<Scripts::Units::ShootingController>("ShootingController");
    registry.Register<Scripts::Units::UnitEffectController>("UnitEffectController");
    registry.Register<Scripts::Units::UnitAnimationController>("UnitAnimationController");
    registry.Register<Scripts::Units::IKController>("IKController");
    registry.Register<Scripts::Units::RandomizeAnimator>("RandomizeAnimator");
    registry.Register<Scripts::Units::Randomizer>("Randomizer");

    // Buildings and props.
}

}  // namespace Game::Composition
