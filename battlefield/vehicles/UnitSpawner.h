#pragma once

// Makes the soldiers troop carriers unload: the enemy soldier template through the environment scope,
// so each is injected like a soldier placed in the scene, as a root of the environment scene (so it
// ends with the battle), and registered with the level's units at once.

#include "battlefield/vehicles/IUnitSpawner.h"

namespace engine {
class NavigationSystem;
}  // namespace engine

namespace engine::di {
class Resolver;
class Scope;
}  // namespace engine::di

namespace Game::Configs {
struct PlayerConfig;
}  // namespace Game::Configs

namespace Game::Scripts::Infrastructure {
class ILevelUnitsContainer;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Units {

class UnitSpawner final : public IUnitSpawner {
public:
    // How far from a spawn point the navigation mesh is searched for the ground to stand on.
    static constexpr float GroundSampleRadius = 25.0f;

    void Construct(const Configs::PlayerConfig& config, Infrastructure::ILevelUnitsContainer& unitsContainer,
                   const engine::NavigationSystem& navigation, engine::di::Resolver& resolver);

    // The soldier stands on the navigation mesh point nearest to spawnPoint (at spawnPoint when there is
    // no mesh near it). Throws, naming what is wrong, when the configuration has no enemy template or the
    // template makes no unit body; nothing is registered then.
    void SpawnEnemy(engine::Vector3 spawnPoint) override;

private:
    // Services of the project and environment scopes, which outlive this one.
    const Configs::PlayerConfig* _config = nullptr;
    Infrastructure::ILevelUnitsContainer* _unitsContainer = nullptr;
    const engine::NavigationSystem* _navigation = nullptr;
    engine::di::Scope* _container = nullptr;
};

}  // namespace Game::Scripts::Units
