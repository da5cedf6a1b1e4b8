#pragma once

// Marks the drop zone: a shelf item dragged onto a collider on an object with this component is chosen.

#include "engine/core/Component.h"

namespace Game::Scripts::Lobby {

class ContactZone final : public engine::Component {};

}  // namespace Game::Scripts::Lobby
