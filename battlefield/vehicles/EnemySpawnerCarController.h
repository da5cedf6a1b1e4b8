#pragma once

// The enemy troop carrier's behaviour; for now only its presence matters (carriers never count as allies).

#include "engine/core/Component.h"

namespace Game::Scripts::Units {

class EnemySpawnerCarController final : public engine::Component {};

}  // namespace Game::Scripts::Units
