#include "battlefield/vehicles/UnitSpawner.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/units/UnitController.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "engine/di/SceneContext.h"
#include "engine/di/Scope.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavigationSystem.h"
#include "foundation/configs/PlayerConfig.h"

namespace Game::Scripts::Units {

void UnitSpawner::Construct(const Configs::PlayerConfig& config,
                            Infrastructure::ILevelUnitsContainer& unitsContainer,
                            const engine::NavigationSystem& navigation, engine::di::Resolver& resolver) {
    _config = &config;
    _unitsContainer = &unitsContainer;
    _navigation = &navigation;
    _container = &resolver.GetScope();
}

void UnitSpawner::SpawnEnemy(engine::Vector3 spawnPoint) {
    if (!_config || !_unitsContainer || !_navigation || !_container) {
        throw std::logic_error("UnitSpawner: SpawnEnemy before it was constructed");
    }
    if (!_config->enemyUnit.IsSet()) {
        throw std::runtime_error("UnitSpawner: PlayerConfig.enemyUnit names no template; no soldier is made");
    }
    // A carrier's spawn point may lie as far above or below the ground as its stop distance, out of the
    // crowd's reach for placing an agent: a soldier left there would hang in the air or stand buried,
    // off the mesh, where it cannot walk and the gun may never reach it.
    const engine::NavMeshHit ground = _navigation->SamplePosition(spawnPoint, GroundSampleRadius);
    if (ground.hit) spawnPoint = ground.position;
    const engine::IObjectFactory& factory = _config->enemyUnit.Factory();
    // Made below the scope's scene context and then lifted to the root, so the soldier belongs to the
    // environment scene whichever scene is active.
    const std::vector<engine::di::SceneContext*> contexts =
        _container->Objects().FindAll<engine::di::SceneContext>();
    engine::GameObject* made = nullptr;
    if (contexts.empty()) {
        made = &_container->Instantiate(factory, spawnPoint, engine::Quaternion{});
    } else {
        made = &_container->Instantiate(factory, contexts.front()->GetTransform(), spawnPoint,
                                        engine::Quaternion{});
        made->GetTransform().SetParent(nullptr, true);
    }
    made->GetTransform().SetPosition(spawnPoint);
    UnitController* unit = made->GetComponent<UnitController>();
    if (!unit) {
        const std::string path = made->Path();
        engine::Destroy(*made);
        throw std::runtime_error("UnitSpawner: the enemy template '" + factory.Name() + "' made '" + path +
                                 "' without a UnitController; it is removed");
    }
    _unitsContainer->AddUnit(*unit);
}

}  // namespace Game::Scripts::Units
