#pragma once

// Makes the soldiers a troop carrier unloads.

#include "engine/math/Vector3.h"

namespace Game::Scripts::Units {

class IUnitSpawner {
public:
    virtual ~IUnitSpawner() = default;

    // One enemy soldier at spawnPoint, registered with the level's units.
    virtual void SpawnEnemy(engine::Vector3 spawnPoint) = 0;
};

}  // namespace Game::Scripts::Units
