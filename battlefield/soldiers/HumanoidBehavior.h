#pragma once

// A soldier's mind beside its body: a state machine, stepped by the behaviour ticker once every 10
// frames, that stands, works or patrols while nothing happens, follows and shoots the nearest enemy,
// flees the drone's fire and, for enemy soldiers, turns to fire a burst at the drone now and then.
// The base class shoots at Neutral targets; the ally and enemy controllers choose their sides.

#include <memory>
#include <vector>

#include "battlefield/soldiers/IdleTypes.h"
#include "battlefield/units/UnitTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "state-machines/Fsm/IFsmContainer.h"

namespace engine {
class Camera;
class NavMeshAgent;
class Random;
}  // namespace engine

namespace Brisko::Fsm {
class FSM;
class State;
}  // namespace Brisko::Fsm

namespace Game::Scripts::Infrastructure {
class IBehaviourController;
class ILevelUnitsContainer;
class LevelEvents;
}  // namespace Game::Scripts::Infrastructure

namespace Game::UI {
class ArrowsManager;
}  // namespace Game::UI

namespace Game::Scripts::Units {

class ShootingController;
class UnitAnimationController;
class UnitController;
class UnitDetector;

namespace States {
class FollowEnemyState;
class RunningFromDangerState;
}  // namespace States

class HumanoidBehavior : public engine::Component, public Brisko::Fsm::IFsmContainer {
public:
    static constexpr float CameraCloseDistance = 200.0f;
    // A burst at the drone lasts longer than this many seconds.
    static constexpr float ShootingInPlayerSeconds = 3.0f;
    // A fleeing enemy bursts only when its fear roll is above this.
    static constexpr float FleeBurstSeed = 40.0f;
    static constexpr float Damage = 1.0f;

    static void DescribeFields(engine::FieldTable<HumanoidBehavior>& table);

    HumanoidBehavior();
    ~HumanoidBehavior() override;

    // The unit's scope gives exactly one animation controller.
    void Construct(engine::Camera& camera, Infrastructure::LevelEvents& levelEvents,
                   Infrastructure::IBehaviourController& behaviourController, UnitController& unitController,
                   UnitDetector& unitDetector, ShootingController& shootingController,
                   Infrastructure::ILevelUnitsContainer& unitsContainer, UI::ArrowsManager& arrowsManager,
                   engine::NavMeshAgent& agent, std::vector<UnitAnimationController*> animationControllers,
                   engine::Random& random);

    Brisko::Fsm::FSM* Fsm() const override { return _fsm.get(); }
    // The side this soldier shoots at.
    virtual Team EnemyTeam() const { return Team::Neutral; }

    // Builds the machine, initialises it and hands its step to the ticker.
    void SetupObjectBehavior();
    // The peaceful start state for idleType.
    std::shared_ptr<Brisko::Fsm::State> GetActualState();
    bool IsCameraCloseToUnit() const;
    // The next burst at the drone comes 5 to 20 s (the content's interval) from now.
    void UpdateShootingIntPlayerTime();

    IdleTypes IdleType() const { return idleType; }
    bool IsDefender() const { return _isDefender; }
    double NextPlayerShootingTime() const { return _nextPlayerShootingTime; }
    States::FollowEnemyState* FollowState() const { return _follow.get(); }
    States::RunningFromDangerState* FleeState() const { return _flee.get(); }

    float distanceToShoot = 7.0f;
    // The interval the wait until the next burst is drawn from: x the lower bound, y the upper.
    engine::Vector2 _shootingPlayerTresHoldTime{5.0f, 20.0f};

protected:
    void Start() override;
    void OnDestroy() override;

    // The start routine: weapon, idle roll, machine; derived classes then write the team and the
    // defence flag, and make the soldier's off-screen arrow.
    virtual void StartBehaviour();

    UnitController& Unit() const { return *_unitController; }
    Infrastructure::ILevelUnitsContainer& UnitsContainer() const { return *_unitsContainer; }
    UI::ArrowsManager* Arrows() const { return _arrowsManager.Get(); }
    void SetDefender(bool isDefender) { _isDefender = isDefender; }

private:
    double Now() const { return TimeSinceStart(); }

    // Condition terms and the transitions' guards, in the order the transitions are declared.
    bool AnyEnemies();
    bool InRange();
    bool IsScared();
    bool IsDue();
    bool ToFollow();
    bool ToShooting();
    bool ShootingToFollow();
    bool FollowToIdle();
    bool ShootingToIdle();
    bool NotScared();
    bool DueAndClose();
    bool BurstOver();
    bool FleeToBurst();

    void Step();

    engine::Ref<engine::Camera> _camera;
    Infrastructure::LevelEvents* _levelEvents = nullptr;
    Infrastructure::IBehaviourController* _behaviourController = nullptr;
    engine::Ref<UnitController> _unitController;
    engine::Ref<UnitDetector> _unitDetector;
    engine::Ref<ShootingController> _shootingController;
    Infrastructure::ILevelUnitsContainer* _unitsContainer = nullptr;
    engine::Ref<UI::ArrowsManager> _arrowsManager;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<UnitAnimationController> _animationController;
    engine::Random* _random = nullptr;

    IdleTypes idleType = IdleTypes::Default;
    bool _isDefender = false;
    double _nextPlayerShootingTime = 0.0;
    double _shootingInPlayerEnteringTime = 0.0;

    // The guards watch it, so none of them reaches into a destroyed behaviour.
    std::shared_ptr<int> _lifetime;
    std::unique_ptr<Brisko::Fsm::FSM> _fsm;
    std::shared_ptr<States::FollowEnemyState> _follow;
    std::shared_ptr<States::RunningFromDangerState> _flee;
};

}  // namespace Game::Scripts::Units
