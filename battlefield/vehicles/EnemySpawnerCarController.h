#pragma once

// An enemy troop carrier: drives to its point, stops within stopDistance of it (the test is <=, against
// the point where it is now), unloads its soldiers 1 s apart in front of itself, and then stays on the
// field as an enemy target that no longer has to die to end the wave. It dies into a wreck like the
// vehicle, with a harder spin of its parts. The interfaces it is given are included here, so code that
// adds it to an object can name its needs.

#include <memory>
#include <vector>

#include "battlefield/ticker/IBehaviourController.h"
#include "battlefield/vehicles/IUnitSpawner.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/routine/Routine.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/sound/ISoundController.h"
#include "state-machines/Fsm/IFsmContainer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Game::UI {
class ArrowsManager;
class HPBarsController;
}  // namespace Game::UI

namespace Game::Scripts::Units {

class ShootingController;
class UnitController;
class UnitDetector;
class UnitEffectController;

class EnemySpawnerCarController final : public engine::Component, public Brisko::Fsm::IFsmContainer {
public:
    // Seconds between two soldiers.
    static constexpr float SpawningInterval = 1.0f;
    static constexpr float WreckTorque = 180.0f;

    static void DescribeFields(engine::FieldTable<EnemySpawnerCarController>& table);

    EnemySpawnerCarController();
    ~EnemySpawnerCarController() override;

    void Construct(Infrastructure::LevelEvents& levelEvents, UnitController& unitController,
                   ShootingController& shootingController, IUnitSpawner& spawner,
                   UnitEffectController& effectController,
                   Infrastructure::IBehaviourController& behaviourController, UnitDetector& detector,
                   UI::ArrowsManager& arrowsManager, UI::HPBarsController& barsController,
                   Infrastructure::ISoundController& soundController, engine::Random& random,
                   const engine::Layers& layers);

    Brisko::Fsm::FSM* Fsm() const override { return _fsm.get(); }
    // From this carrier to pos; 0 without a point, so a carrier without one unloads where it is.
    float DistanceToPoint(const engine::Transform* pos) const;
    // Starts unloading: a soldier now and one every SpawningInterval, then the mission flag is cleared.
    void SpawnEnemies();

    engine::ReactiveCommand<>& OnUpdate() { return _onUpdate; }

    engine::Ref<engine::GameObject> pointToStay;
    // Entry 0 the intact model, entry 1 the wreck (inactive until death).
    std::vector<engine::Ref<engine::GameObject>> states;
    float stopDistance = 10.0f;
    int NumberOfSpawnEnemies = 0;
    engine::SoundRef explosionSound;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Arrived();
    void OnUnitDeath();
    engine::Routine Unload();
    engine::Vector3 SpawnPoint();

    engine::ReactiveCommand<> _onUpdate;
    Infrastructure::LevelEvents* _levelEvents = nullptr;
    engine::Ref<UnitController> _unitController;
    engine::Ref<ShootingController> _shootingController;
    IUnitSpawner* _spawner = nullptr;
    engine::Ref<UnitEffectController> _effectController;
    Infrastructure::IBehaviourController* _behaviourController = nullptr;
    engine::Ref<UnitDetector> _detector;
    engine::Ref<UI::ArrowsManager> _arrowsManager;
    engine::Ref<UI::HPBarsController> _barsController;
    Infrastructure::ISoundController* _soundController = nullptr;
    engine::Random* _random = nullptr;
    const engine::Layers* _layers = nullptr;

    // The guards watch it, so none of them reaches into a destroyed behaviour.
    std::shared_ptr<int> _lifetime;
    std::unique_ptr<Brisko::Fsm::FSM> _fsm;
};

}  // namespace Game::Scripts::Units
