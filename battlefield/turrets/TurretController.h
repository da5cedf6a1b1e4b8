#pragma once

// A stationary gun: while a target of its enemy side is strictly within range it turns its head towards
// the nearest one and fires a hit-scan shot whenever more than `cooldown` seconds passed since the last.
// It has no body and no hit points, so no weapon ever targets it. Its machine is stepped by the
// behaviour ticker; a step that changes state does not turn.

#include <memory>

#include "battlefield/units/UnitTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "state-machines/Fsm/IFsmContainer.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class IBehaviourController;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Units {

class ShootingController;
class UnitDetector;

class TurretController final : public engine::Component, public Brisko::Fsm::IFsmContainer {
public:
    static constexpr float RotationSpeed = 10.0f;
    static constexpr float Damage = 3.0f;

    static void DescribeFields(engine::FieldTable<TurretController>& table);

    TurretController();
    ~TurretController() override;

    void Construct(UnitDetector& detector, ShootingController& shootingController,
                   Infrastructure::IBehaviourController& behaviourController);

    Brisko::Fsm::FSM* Fsm() const override { return _fsm.get(); }
    // Builds the machine, initialises it and hands its step to the ticker.
    void SetupBehavior();
    // Records the shot's time and fires.
    void Shoot();

    engine::Vector3 TargetDirection() const { return _targetDirection; }
    double LastShootTime() const { return _lastShootTime; }

    engine::Ref<engine::GameObject> bulletSource;
    engine::Ref<engine::GameObject> turretView;
    float rangeOfAttack = 20.0f;
    float cooldown = 1.0f;
    Team EnemyTeam = Team::Enemies;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool AnyTargets();
    bool NoTargets();
    void Turn();

    engine::Ref<UnitDetector> _detector;
    engine::Ref<ShootingController> _shootingController;
    Infrastructure::IBehaviourController* _behaviourController = nullptr;

    engine::Vector3 _targetDirection;
    double _lastShootTime = 0.0;
    // The guards watch it, so none of them reaches into a destroyed turret.
    std::shared_ptr<int> _lifetime;
    std::unique_ptr<Brisko::Fsm::FSM> _fsm;
};

}  // namespace Game::Scripts::Units
