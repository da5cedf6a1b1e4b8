#pragma once

// An enemy vehicle: drives towards its point and stops for good a random 10 to 20 m short of it (both
// tests strict, against the point where it is now); it is a mission target like any enemy, and dies
// into a wreck whose blast hits everything near.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/reactive/ReactiveCommand.h"

namespace engine {
class GameObject;
class Layers;
class Random;
class Transform;
}  // namespace engine

namespace Brisko::Fsm {
class FSM;
}  // namespace Brisko::Fsm

namespace Game::Scripts::Infrastructure {
class IBehaviourController;
class ISoundController;
}  // namespace Game::Scripts::Infrastructure

namespace Game::UI {
class ArrowsManager;
class HPBarsController;
}  // namespace Game::UI

namespace Game::Scripts::Units {

class IUnitSpawner;
class ShootingController;
class UnitController;
class UnitDetector;
class UnitEffectController;

class EnemyCarController final : public engine::Component {
public:
    static constexpr float SpawningInterval = 1.0f;
    static constexpr float MinStopDistance = 10.0f;
    static constexpr float MaxStopDistance = 20.0f;
    static constexpr float WreckTorque = 60.0f;

    static void DescribeFields(engine::FieldTable<EnemyCarController>& table);

    EnemyCarController();
    ~EnemyCarController() override;

    void Construct(UnitController& unitController, ShootingController& shootingController,
                   IUnitSpawner& spawner, UnitEffectController& effectController,
                   Infrastructure::IBehaviourController& behaviourController, UnitDetector& detector,
                   UI::ArrowsManager& arrowsManager, UI::HPBarsController& barsController,
                   Infrastructure::ISoundController& soundController, engine::Random& random,
                   const engine::Layers& layers);

    // From this vehicle to pos; 0 without a point, so a vehicle without one stays where it is.
    float DistanceToPoint(const engine::Transform* pos) const;

    engine::ReactiveCommand<>& OnUpdate() { return _onUpdate; }
    Brisko::Fsm::FSM* Fsm() const { return _fsm.get(); }
    // The stop distance drawn at start.
    float Distance() const { return distance; }

    engine::Ref<engine::GameObject> pointToStay;
    // Entry 0 the intact model, entry 1 the wreck (inactive until death).
    std::vector<engine::Ref<engine::GameObject>> states;
    engine::SoundRef explosionSound;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool FarFromPoint();
    bool NearPoint();
    void OnUnitDeath();

    engine::ReactiveCommand<> _onUpdate;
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

    float distance = 0.0f;
    // The guards watch it, so none of them reaches into a destroyed behaviour.
    std::shared_ptr<int> _lifetime;
    std::unique_ptr<Brisko::Fsm::FSM> _fsm;
};

}  // namespace Game::Scripts::Units
