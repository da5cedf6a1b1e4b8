/*
 * Records the last close impact and its time through the hit subscription, whether or not the
 * state is active, and turns that record into one flight on entry. IsScary compares the record
 * with the unit's clock, while entry rolls a style that sets the speed factor, the animation and,
 * for crawling, the hidden weapon. An impact during the flight prolongs the fear but does not
 * redirect the run, as the destination is chosen on entry alone.
 */
#include "battlefield/soldiers/states/RunningFromDangerState.h"

#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/units/UnitController.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Game::Scripts::Units::States {

RunningFromDangerState::RunningFromDangerState(UnitController& controller,
                                               engine::ReactiveCommand<Drone::HitData>& onPlayerHit,
                                               engine::NavMeshAgent& agent,
                                               UnitAnimationController& animationController,
                                               engine::Random& random)
    : State(""),
      _controller(controller),
      _agent(agent),
      _animationController(animationController),
      _random(&random) {
    // Heard in every state, for as long as the unit exists.
    _hitSubscription =
        onPlayerHit.Subscribe(controller, [this](const Drone::HitData& hit) { UpdateScaryCenter(hit); });
}

RunningFromDangerState::~RunningFromDangerState() {
    if (_hitSubscription) _hitSubscription->Dispose();
}

// With the unit gone this returns the impact time itself, so the elapsed time in IsScary reads as
// zero.
double RunningFromDangerState::Now() const {
    const UnitController* unit = _controller.Get();
    return unit ? unit->TimeSinceStart() : _enteringTime;
}

bool RunningFromDangerState::IsScary() const {
    return _hasImpact && Now() - _enteringTime < RunningTime;
}

void RunningFromDangerState::UpdateScaryCenter(const Drone::HitData& scaryEpicenter) {
    const UnitController* unit = _controller.Get();
    if (!unit) return;
    // The limit itself is already too far: an impact at 10 is ignored, one at 9.9 counts.
    if (engine::Vector3::Distance(unit->GetTransform().Position(), scaryEpicenter.point) >= ScaringDistance)
        return;
    _lastScaryCenter = scaryEpicenter.point;
    _enteringTime = unit->TimeSinceStart();
    _hasImpact = true;
    Seed = _random->Range(0.0f, 100.0f);
}

engine::Vector3 RunningFromDangerState::PointToMove() {
    const engine::Vector3 p = _controller->GetTransform().Position();
    const engine::Vector3 c = _lastScaryCenter;
    // With the unit at x 4, the impact at x 1 and k 2, the target x is 4 + 3 * 2 = 10. Height is
    // left as it is.
    const float k = _random->Range(2.0f, 3.0f);
    return {p.x + (p.x - c.x) * k, p.y, p.z + (p.z - c.z) * k};
}

engine::Vector3 RunningFromDangerState::Direction() const {
    const engine::Vector3 p = _controller->GetTransform().Position();
    return {p.x - _lastScaryCenter.x, 0.0f, p.z - _lastScaryCenter.z};
}

void RunningFromDangerState::OnEnable() {
    UnitController* unit = _controller.Get();
    if (!unit) return;
    _seed = StyleForRoll(_random->Range(0, 100));
    unit->MoveToPoint(PointToMove(), _seed);
    unit->SpeedFactor(SpeedFactorOf(_seed));
    if (_seed == AnimationSeed::Crawl && _animationController) _animationController->HideWeapon();
}

bool RunningFromDangerState::OnUpdate() {
    engine::NavMeshAgent* agent = _agent.Get();
    if (agent && _animationController && agent->IsOnNavMesh()) {
        // 1 while there is way left, 0 once within the stopping distance.
        const float speed = agent->RemainingDistance() > agent->StoppingDistance() ? 1.0f : 0.0f;
        _animationController->PlayAnimation(speed, _seed);
    }
    return false;
}

void RunningFromDangerState::OnDisable() {
    // The factor is set on the unit, not on this state, so it would carry over into later states
    // if left.
    if (UnitController* unit = _controller.Get()) unit->SpeedFactor(1.0f);
    if (_animationController) _animationController->ShowWeapon();
}

}  // namespace Game::Scripts::Units::States
