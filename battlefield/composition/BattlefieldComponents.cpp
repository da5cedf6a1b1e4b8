#include "battlefield/composition/BattlefieldComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace Game::Composition {

void RegisterBattlefieldComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // Units: body, installers.

    // Units: weapon, senses, effects, animation.

    // Buildings and props.
}

}  // namespace Game::Composition
