/*
 * Builds and steps the state machine behind a foot soldier. Start sets up the weapon, rolls the
 * idle activity and calls SetupObjectBehavior, which creates the states, binds the guard methods
 * to the transitions and hands Step to the ticker. From then on each step updates the machine, and
 * the guards answer from the unit detector, the follow and flee states, the camera distance and
 * the burst clock. Construct has to run before Start, because the start routine uses the injected
 * parts directly.
 */
#include "battlefield/soldiers/HumanoidBehavior.h"

#include <stdexcept>
#include <string>

#include "battle-ui/arrows/ArrowsManager.h"
#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "battlefield/soldiers/states/FollowEnemyState.h"
#include "battlefield/soldiers/states/PatrolState.h"
#include "battlefield/soldiers/states/RunningFromDangerState.h"
#include "battlefield/soldiers/states/WorkerState.h"
#include "battlefield/ticker/IBehaviourController.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/events/LevelEvents.h"
#include "state-machines/Conditions/Predicate.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/StateSimple.h"

namespace Game::Scripts::Units {

namespace {

constexpr const char* idleStateName = "Idle";
constexpr const char* shootingStateName = "Shooting";
constexpr const char* shootInPlayerStateName = "Shoot in player";

}  // namespace

void HumanoidBehavior::DescribeFields(engine::FieldTable<HumanoidBehavior>& table) {
    table.Field("distanceToShoot", &HumanoidBehavior::distanceToShoot)
        .Field("_shootingPlayerTresHoldTime", &HumanoidBehavior::_shootingPlayerTresHoldTime);
}

// The number in the token is never read; only its expiry matters to the weak pointers taken from
// it.
HumanoidBehavior::HumanoidBehavior() : _lifetime(std::make_shared<int>(0)) {}

HumanoidBehavior::~HumanoidBehavior() = default;

void HumanoidBehavior::Construct(engine::Camera& camera, Infrastructure::LevelEvents& levelEvents,
                                 Infrastructure::IBehaviourController& behaviourController,
                                 UnitController& unitController, UnitDetector& unitDetector,
                                 ShootingController& shootingController,
                                 Infrastructure::ILevelUnitsContainer& unitsContainer,
                                 UI::ArrowsManager& arrowsManager, engine::NavMeshAgent& agent,
                                 std::vector<UnitAnimationController*> animationControllers,
                                 engine::Random& random) {
    // Checked before any member is written, so a wrong scope leaves the behaviour entirely
    // unwired.
    if (animationControllers.size() != 1) {
        throw std::runtime_error("HumanoidBehavior on '" + GetGameObject().Path() + "': its scope gives " +
                                 std::to_string(animationControllers.size()) +
                                 " UnitAnimationController, expected exactly one");
    }
    _camera = engine::Ref<engine::Camera>(camera);
    _levelEvents = &levelEvents;
    _behaviourController = &behaviourController;
    _unitController = engine::Ref<UnitController>(unitController);
    _unitDetector = engine::Ref<UnitDetector>(unitDetector);
    _shootingController = engine::Ref<ShootingController>(shootingController);
    _unitsContainer = &unitsContainer;
    _arrowsManager = engine::Ref<UI::ArrowsManager>(arrowsManager);
    _agent = engine::Ref<engine::NavMeshAgent>(agent);
    _animationController = engine::Ref<UnitAnimationController>(animationControllers.front());
    _random = &random;
}

void HumanoidBehavior::Start() {
    StartBehaviour();
}

void HumanoidBehavior::StartBehaviour() {
    // EnemyTeam is virtual, so the weapon gets the derived class's target side although this
    // routine lives in the base.
    _shootingController->Setup(EnemyTeam(), Damage);
    // A roll of 27 is not below 10 but is below 45, so it gives Worker. The roll must precede
    // SetupObjectBehavior, which picks the idle state from it.
    idleType = IdleTypeForRoll(_random->Range(0, 100));
    SetupObjectBehavior();
}

// Step tests _fsm, so a tick that arrives after this does nothing.
void HumanoidBehavior::OnDestroy() {
    // The states end their visits while the places and the unit still exist.
    _fsm.reset();
    _follow.reset();
    _flee.reset();
}

std::shared_ptr<Brisko::Fsm::State> HumanoidBehavior::GetActualState() {
    switch (idleType) {
        case IdleTypes::Patrol:
            return std::make_shared<States::PatrolState>(*_unitController, *_animationController, *_random);
        case IdleTypes::Worker:
            return std::make_shared<States::WorkerState>(*_unitController, *_random);
        case IdleTypes::Default:
            break;
    }
    // The entry action holds a checked reference to the unit instead of this behaviour, so it does
    // nothing once the unit is gone.
    const engine::Ref<UnitController> unit = _unitController;
    return Brisko::Fsm::State::Simple(idleStateName,
                                      [unit] {
                                          if (unit)
                                              unit->StopMoving(engine::Vector3::zero, AnimationSeed::Common);
                                      },
                                      {}, {});
}

void HumanoidBehavior::SetupObjectBehavior() {
    using Brisko::Conditions::Bind;
    _fsm = std::make_unique<Brisko::Fsm::FSM>();
    // Each guard is bound with a weak view of the token, so binding does not prolong the
    // behaviour's life.
    const std::weak_ptr<void> lifetime = _lifetime;
    const auto guard = [this, &lifetime](bool (HumanoidBehavior::*method)()) {
        return Bind(this, method, lifetime);
    };

    // Each call of GetActualState makes a new object, so this one result has to serve as start
    // state and as the end of every idle transition.
    const std::shared_ptr<Brisko::Fsm::State> idle = GetActualState();
    // Kept as a member, like _flee below, because the guards question these states while the
    // machine runs.
    _follow = std::make_shared<States::FollowEnemyState>(*_unitController, *_unitDetector, EnemyTeam(), 0.0f);
    const engine::Ref<UnitAnimationController> animation = _animationController;
    const std::shared_ptr<Brisko::Fsm::State> shooting = Brisko::Fsm::State::Simple(
        shootingStateName,
        [animation] {
            if (animation) animation->Shooting(true);
        },
        {},
        [animation] {
            if (animation) animation->Shooting(false);
        });
    _flee = std::make_shared<States::RunningFromDangerState>(*_unitController, _levelEvents->OnPlayerHit(),
                                                             *_agent, *_animationController, *_random);

    auto& states = _fsm->StatesCollection();
    states.Add(idle).Add(_follow).Add(shooting).Add(_flee);
    states.SetStartState(idle);

    auto& transitions = states.Transitions();
    transitions.From(idle).To(_follow).Set(guard(&HumanoidBehavior::ToFollow));
    transitions.From(_follow).To(shooting).Set(guard(&HumanoidBehavior::ToShooting));
    transitions.From(shooting).To(_follow).Set(guard(&HumanoidBehavior::ShootingToFollow));
    transitions.From(_follow).To(idle).Set(guard(&HumanoidBehavior::FollowToIdle));
    transitions.From(shooting).To(idle).Set(guard(&HumanoidBehavior::ShootingToIdle));
    transitions.From(idle).To(_flee).Set(guard(&HumanoidBehavior::IsScared));
    transitions.From(_follow).To(_flee).Set(guard(&HumanoidBehavior::IsScared));
    transitions.From(shooting).To(_flee).Set(guard(&HumanoidBehavior::IsScared));
    transitions.From(_flee).To(idle).Set(guard(&HumanoidBehavior::NotScared));

    // Only soldiers that shoot at the player's side get the burst state; for the others the
    // machine ends with the four states above.
    if (EnemyTeam() == Team::Player) {
        const engine::Ref<UnitController> unit = _unitController;
        const std::shared_ptr<Brisko::Fsm::State> shootInPlayer = Brisko::Fsm::State::Simple(
            shootInPlayerStateName,
            [this, unit] {
                // The next burst is timed from the start of this one. Entered at 40 s with a draw
                // of 12, the burst ends just after 43 s and the next is due after 52 s.
                UpdateShootingIntPlayerTime();
                _shootingInPlayerEnteringTime = Now();
                if (unit) unit->ShootingInPlayer(true);
            },
            {},
            [unit] {
                if (unit) unit->ShootingInPlayer(false);
            });
        states.Add(shootInPlayer);
        transitions.From(_follow).To(shootInPlayer).Set(guard(&HumanoidBehavior::DueAndClose));
        transitions.From(idle).To(shootInPlayer).Set(guard(&HumanoidBehavior::DueAndClose));
        // This is the burst's only way out, so fear does not cut it short; it is tested again from
        // idle.
        transitions.From(shootInPlayer).To(idle).Set(guard(&HumanoidBehavior::BurstOver));
        transitions.From(_flee).To(shootInPlayer).Set(guard(&HumanoidBehavior::FleeToBurst));
        // Without this first draw the due time would still be 0 and a burst would be due almost at
        // once.
        UpdateShootingIntPlayerTime();
    }

    // The machine is initialised before the ticker gets the step, so the first tick finds it
    // ready.
    _fsm->Initialize();
    _behaviourController->AddToOrder([this] { Step(); }, *this);
}

void HumanoidBehavior::Step() {
    // A dead soldier's machine does nothing more: no burst, no flight, no turn.
    if (!_fsm || !_unitController || _unitController->IsDead()) return;
    _fsm->Update();
}

bool HumanoidBehavior::IsCameraCloseToUnit() const {
    // A lost camera counts as far away, which rules out bursts from idle and follow.
    if (!_camera) return false;
    return engine::Vector3::Distance(_camera->GetTransform().Position(), GetTransform().Position()) <
           CameraCloseDistance;
}

void HumanoidBehavior::UpdateShootingIntPlayerTime() {
    _nextPlayerShootingTime =
        Now() + _random->Range(_shootingPlayerTresHoldTime.x, _shootingPlayerTresHoldTime.y);
}

bool HumanoidBehavior::AnyEnemies() {
    // A lost detector counts as no enemies, which sends a following soldier back to idle.
    return _unitDetector && _unitDetector->IsAnyEnemiesInGame(EnemyTeam());
}

bool HumanoidBehavior::InRange() {
    return _unitDetector && _unitDetector->IsAnyTargets(EnemyTeam());
}

bool HumanoidBehavior::IsScared() {
    return _flee && _flee->IsScary();
}

bool HumanoidBehavior::IsDue() {
    return Now() - _nextPlayerShootingTime > 0.0;
}

// An attacker sets off as soon as the game holds an enemy; a defender stays put until the detector
// reports a target.
bool HumanoidBehavior::ToFollow() {
    return (AnyEnemies() && !_isDefender) || (InRange() && _isDefender);
}

// Relies on _follow being made before the guards are bound and dropped only after the machine.
// With the default 7, a target at 6.9 starts the shooting.
bool HumanoidBehavior::ToShooting() {
    return _follow->DistanceToTarget() < distanceToShoot;
}

// The distance comes from the detector here, not from the follow state. Both comparisons are
// strict, so at exactly distanceToShoot neither guard fires and the soldier stays in its current
// state.
bool HumanoidBehavior::ShootingToFollow() {
    if (!_unitDetector || !_unitController) return false;
    return _unitDetector->DistanceToCurrentShootingTarget(EnemyTeam(), _unitController->GetTransform()) >
           distanceToShoot;
}

bool HumanoidBehavior::FollowToIdle() {
    return _follow->IsReadyToSwitch() || !AnyEnemies();
}

// For defenders only; an attacker leaves the shooting state through follow or flight.
bool HumanoidBehavior::ShootingToIdle() {
    return !InRange() && _isDefender;
}

bool HumanoidBehavior::NotScared() {
    return !IsScared();
}

bool HumanoidBehavior::DueAndClose() {
    return IsDue() && IsCameraCloseToUnit();
}

// Strict as well: a burst entered at 40 s still runs at 43 s and ends on the first step after it.
bool HumanoidBehavior::BurstOver() {
    return Now() - _shootingInPlayerEnteringTime > ShootingInPlayerSeconds;
}

// Unlike DueAndClose this ignores the camera distance and asks for a high fear roll instead: 55
// passes, 40 does not.
bool HumanoidBehavior::FleeToBurst() {
    return IsDue() && _flee->Seed > FleeBurstSeed;
}

}  // namespace Game::Scripts::Units
