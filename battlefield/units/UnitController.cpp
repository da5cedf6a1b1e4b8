/*
 * Carries a unit from its first placement on the navigation mesh through moves and visits to its
 * death and removal. Update raises one command per frame, and the arrival watchers of waiting
 * spots, work and patrol all hang on it. A move request passes CanMove, drops the waiting-spot
 * watch, then samples the mesh and drives the agent and the animation together. Death sets the
 * dead flag and switches the agent off, which is what later requests and running watchers test.
 * Construct must run before Start, which already uses the agent.
 */
#include "battlefield/units/UnitController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/units/ShootingController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Scripts::Units {

namespace {

// Where a work visit stands: the work spot reached and not yet left.
struct WorkVisit {
    // Set on arrival and cleared by the undo, which makes the undo take effect at most once per
    // visit.
    bool working = false;
    // Where the unit stood on arrival, less than VisitArrival from the work point; the undo puts
    // it back here.
    engine::Vector3 returnPosition;
};

}  // namespace

void UnitController::DescribeFields(engine::FieldTable<UnitController>& table) {
    table.Field("isHumanoid", &UnitController::isHumanoid)
        .Field("hp", &UnitController::hp)
        .Field("speed", &UnitController::_speed)
        .Field("team", &UnitController::_team)
        .Field("isUnitMissionTarget", &UnitController::IsUnitMissionTarget)
        .Field("delayBeforeClear", &UnitController::DelayBeforeClear)
        .Field("cameraDetector", &UnitController::_cameraDetector)
        .Field("onDeathSceneEvent", &UnitController::OnDeathSceneEvent);
}

UnitController::~UnitController() = default;

void UnitController::Construct(engine::Camera& camera, engine::NavigationSystem& navigation,
                               engine::Random& random, engine::NavMeshAgent& agent,
                               std::vector<UnitAnimationController*> animationControllers,
                               ShootingController& shootingController) {
    // Checked before any member is assigned, so a wrong scope leaves the unit without a half-made
    // setup.
    if (animationControllers.size() != 1) {
        throw std::runtime_error("UnitController on '" + GetGameObject().Path() + "': its scope gives " +
                                 std::to_string(animationControllers.size()) +
                                 " UnitAnimationController, expected exactly one");
    }
    _camera = &camera;
    _navigation = &navigation;
    _random = &random;
    _agent = &agent;
    _animationController = animationControllers.front();
    _shootingController = &shootingController;
}

void UnitController::Awake() {
    _collider = GetComponent<engine::Collider>();
}

void UnitController::Start() {
    ApplySpeed();
    // A disabled agent ignores a warp, so it is switched on first; it then stands where the unit is.
    _agent->SetEnabled(true);
    _agent->Warp(GetTransform().Position());
    OnDeath().Delay(DelayBeforeClear).Subscribe(*this, [this] { engine::Destroy(GetGameObject()); });
    // Content writes the side straight into the field, past the Team setter, so the rule that a
    // Player unit has no camera detector is applied here too.
    if (_team == Units::Team::Player) RemoveCameraDetector();
}

void UnitController::Update() {
    _onUpdate.Execute();
}

void UnitController::OnDestroy() {
    Dispose();
}

void UnitController::Dispose() {
    _onDeath.Dispose();
    _deathDisposable.Dispose();
}

// Hit points are not clamped: a unit with 1 left that takes 3 reports -2 to its listeners. Hits on
// a dead unit change nothing and raise nothing. Death is decided only here, so writing 0 through
// HP does not kill until the next hit.
void UnitController::GetDamage(engine::Vector3, float damage, bool isRocket) {
    if (_isDead) return;
    hp -= damage;
    _onDamage.Execute(hp);
    // Read again: a listener may have changed it.
    if (hp <= 0.0f) Death(isRocket);
}

engine::Vector3 UnitController::CharacterTransform(engine::Vector3 fromPos) {
    return _collider ? _collider->ClosestPoint(fromPos) : GetTransform().Position();
}

void UnitController::Death(bool isForce) {
    // Set before any event goes out, so a listener that calls back with a move or a hit already
    // finds the unit dead. Work and patrol visits are not cancelled in this method; their watchers
    // look at the unit's state themselves.
    _isDead = true;
    OnDeathSceneEvent.Invoke();
    _targetPosition = GetTransform().Position();
    if (_agent) _agent->SetEnabled(false);
    _waitingSpotWatch.Clear();
    // A soldier shot down while turning to the drone fires nothing.
    _rotationToPlayerTween.Kill();
    _shootingController->CanShoot = false;
    RemoveCameraDetector();
    _onDeath.Execute();
    _animationController->Death(isForce);
}

void UnitController::Team(Units::Team value) {
    if (value == Units::Team::Player) RemoveCameraDetector();
    _team = value;
}

void UnitController::RemoveCameraDetector() {
    if (engine::GameObject* detector = _cameraDetector.Get()) engine::Destroy(*detector);
    // Emptied so that a repeated call, from Start, the Team setter or Death, finds nothing left to
    // destroy.
    _cameraDetector = nullptr;
}

bool UnitController::CanMove() const {
    return !_isDead && _agent && _agent->IsActiveAndEnabled();
}

bool UnitController::WalkTo(engine::Vector3 pos, AnimationSeed seed) {
    const engine::NavMeshHit hit = _navigation->SamplePosition(pos, MoveSampleRadius, _agent->AreaMask());
    if (!hit.hit) {
        engine::Log::Warning("UnitController on '" + GetGameObject().Path() +
                             "': no navigation mesh near the requested point; it keeps its destination");
        return false;
    }
    // The agent heads for the sampled point on the mesh, while _targetPosition keeps the point as
    // requested.
    _agent->SetDestination(hit.position);
    _animationController->PlayAnimation(1.0f, seed);
    return true;
}

void UnitController::MoveToPoint(engine::Vector3 pos, AnimationSeed seed) {
    if (!CanMove()) return;
    _waitingSpotWatch.Clear();
    _targetPosition = pos;
    WalkTo(pos, seed);
}

void UnitController::StopMoving(engine::Vector3 dv, AnimationSeed seed) {
    if (!CanMove()) return;
    _waitingSpotWatch.Clear();
    Stop(dv, seed);
}

// Stops by giving the agent a destination close by. The first attempt uses dv; each later one
// replaces it with a random offset of at most 1 unit from the unit's position. With dv zero that
// means one try right where it stands, then up to four around it.
void UnitController::Stop(engine::Vector3 dv, AnimationSeed seed) {
    engine::Vector3 offset = dv;
    for (int attempt = 0; attempt < StopAttempts; ++attempt) {
        _targetPosition = GetTransform().Position() + offset;
        if (!_agent->IsOnNavMesh()) _agent->Warp(_targetPosition);
        const engine::NavMeshHit hit =
            _navigation->SamplePosition(_targetPosition, StopSampleRadius, _agent->AreaMask());
        if (hit.hit) {
            _agent->SetDestination(hit.position);
            _animationController->PlayAnimation(0.0f, seed);
            return;
        }
        offset = _random->InsideUnitSphere();
    }
    // Nowhere to stand within reach: it stops walking where it is.
    engine::Log::Warning("UnitController on '" + GetGameObject().Path() +
                         "': no navigation mesh within reach to stop on; it stands where it is");
    // Drops the old route; without this the agent would keep walking to its former destination
    // under a standing animation.
    _agent->ResetPath();
    _animationController->PlayAnimation(0.0f, seed);
}

void UnitController::MoveToWorkPoint(engine::Vector3 pos, engine::CompositeDisposable* visit) {
    if (!CanMove()) return;
    _waitingSpotWatch.Clear();
    _targetPosition = pos;
    WalkTo(pos, AnimationSeed::Common);
    // The comparison is strict: at a distance of exactly 0.4 the watch goes on, at 0.39 it ends
    // and the unit stops.
    const engine::DisposablePtr watch = OnUpdate().Subscribe(*this, [this, pos] {
        if (engine::Vector3::Distance(pos, GetTransform().Position()) >= WaitingSpotArrival) return;
        _waitingSpotWatch.Clear();
        if (CanMove()) Stop(engine::Vector3::zero, AnimationSeed::Common);
    });
    // The same watch may sit in two bags, and emptying either one ends it.
    _waitingSpotWatch.Add(watch);
    if (visit) visit->Add(watch);
}

void UnitController::Work(engine::Vector3 pos, engine::Vector3 euler, engine::CompositeDisposable& disposable,
                          float workingTime, std::function<void()> onWorkEnd) {
    if (!CanMove()) return;
    _waitingSpotWatch.Clear();
    _targetPosition = pos;
    WalkTo(pos, AnimationSeed::Common);

    // This bag carries the visit through both phases, first the arrival watcher, then the undo and
    // the timer. Callbacks stored in it refer to it weakly, because a strong pointer would make
    // the bag keep itself alive.
    const auto moving = std::make_shared<engine::CompositeDisposable>();
    disposable.Add(moving);
    const std::weak_ptr<engine::CompositeDisposable> movingBag = moving;
    const auto visit = std::make_shared<WorkVisit>();
    // The caller's bag may be emptied after the unit is gone, so the undo reaches the unit through
    // a checked reference, not through this.
    const engine::Ref<UnitController> self(this);
    // Undoes a work that is cancelled before its end; a dead unit stays as it fell.
    const auto backFromWork = [self, visit] {
        if (!visit->working) return;
        visit->working = false;
        UnitController* unit = self.Get();
        if (!unit || unit->_isDead) return;
        // Back to the arrival spot first, agent on second, so the agent resumes from where it left
        // off and not from the work point.
        unit->GetTransform().SetPosition(visit->returnPosition);
        if (unit->_agent) unit->_agent->SetEnabled(true);
        unit->_animationController->Work(false);
    };

    moving->Add(OnUpdate().Subscribe(*this, [this, pos, euler, workingTime, onWorkEnd = std::move(onWorkEnd),
                                             movingBag, visit, backFromWork] {
        if (engine::Vector3::Distance(pos, GetTransform().Position()) >= VisitArrival) return;
        const std::shared_ptr<engine::CompositeDisposable> bag = movingBag.lock();
        if (!bag || !CanMove()) return;
        const std::function<void()> onEnd = onWorkEnd;
        visit->returnPosition = GetTransform().Position();
        visit->working = true;
        // Off before the unit is placed at pos, so the agent no longer steers it. It also makes
        // CanMove refuse other moves until the undo has run.
        _agent->SetEnabled(false);
        _animationController->Work(true);
        GetTransform().SetPositionAndRotation(pos, engine::Quaternion::Euler(euler));
        // Ends the arrival watcher, so the work starts once. The undo must be added after this
        // call, otherwise clearing would run it at once.
        bag->Clear();
        bag->Add(engine::MakeDisposable(backFromWork));
        bag->Add(OnUpdate().First().Delay(workingTime).Subscribe(*this, [movingBag, backFromWork, onEnd] {
            const std::shared_ptr<engine::CompositeDisposable> held = movingBag.lock();
            // Undone before onEnd, so the callback can already send the unit elsewhere. The undo
            // left in the bag then finds working false and does nothing when the bag is cleared.
            backFromWork();
            if (onEnd) onEnd();
            if (held) held->Clear();
        }));
    }));
}

void UnitController::Patrol(engine::Vector3 pos, engine::CompositeDisposable& disposable, float workingTime,
                            std::function<void()> onWorkEnd) {
    if (!CanMove()) return;
    _waitingSpotWatch.Clear();
    _targetPosition = pos;
    WalkTo(pos, AnimationSeed::Common);

    // Same bag scheme as in Work, but with no undo: the unit is not moved off its spot and its
    // agent stays on.
    const auto moving = std::make_shared<engine::CompositeDisposable>();
    disposable.Add(moving);
    const std::weak_ptr<engine::CompositeDisposable> movingBag = moving;
    moving->Add(
        OnUpdate().Subscribe(*this, [this, pos, workingTime, onWorkEnd = std::move(onWorkEnd), movingBag] {
            if (engine::Vector3::Distance(pos, GetTransform().Position()) >= VisitArrival) return;
            const std::shared_ptr<engine::CompositeDisposable> bag = movingBag.lock();
            if (!bag || _isDead) return;
            const std::function<void()> onEnd = onWorkEnd;
            _animationController->Patrol(true);
            bag->Clear();
            bag->Add(OnUpdate().First().Delay(workingTime).Subscribe(*this, [this, movingBag, onEnd] {
                const std::shared_ptr<engine::CompositeDisposable> held = movingBag.lock();
                // A unit that died on patrol keeps its death animation, and onEnd is not called.
                if (_isDead) return;
                _animationController->Patrol(false);
                if (onEnd) onEnd();
                if (held) held->Clear();
            }));
        }));
}

void UnitController::Pause() {
    // The agent keeps its destination while its speed is 0, so Resume continues the same walk.
    _pauseFactor = 0.0f;
    ApplySpeed();
}

void UnitController::Resume() {
    _pauseFactor = 1.0f;
    ApplySpeed();
}

void UnitController::SpeedFactor(float factor) {
    // Replaces the previous factor and does not multiply with it; 1 restores the normal pace.
    _fleeFactor = factor;
    ApplySpeed();
}

void UnitController::ApplySpeed() {
    // With base speed 3.5 and flee factor 2 the agent gets 7; a pause makes it 0, and Resume
    // brings back 7, not 3.5.
    if (_agent) _agent->SetSpeed(_speed * _fleeFactor * _pauseFactor);
}

void UnitController::Shooting(bool b) {
    if (_isDead) return;
    // Changes the animation only; whether shots are fired depends on the weapon's CanShoot, which
    // stays as it is.
    _animationController->Shooting(b);
}

void UnitController::ShootingInPlayer(bool state) {
    if (_isDead) return;
    // Must be on before the turn ends, since ShootInPlayer returns silently without it. Switching
    // it off during a turn lets the turn finish but withholds the burst.
    _shootingController->CanShoot = state;
    _shootingController->RiffleState(state);
    if (!state) return;

    StopMoving(engine::Vector3::zero, AnimationSeed::Common);
    // A second call during a turn starts the turn over, so the first one's burst is dropped and
    // one burst follows.
    _rotationToPlayerTween.Kill();
    engine::Transform& body = GetTransform();
    // The length is compared squared below: 1e-8 stands for a distance of 0.0001.
    const engine::Vector3 toCamera = _camera->GetTransform().Position() - body.Position();
    // A camera exactly on the unit gives no direction: it keeps facing where it faces.
    const engine::Vector3 euler =
        toCamera.SqrMagnitude() > 1e-8f
            ? engine::Quaternion::LookRotation(toCamera, engine::Vector3::up).EulerAngles()
            : body.EulerAngles();
    _rotationToPlayerTween = engine::Tween::Rotate(body, euler, TurnToPlayerSeconds).OnComplete([this] {
        if (!_isDead) _shootingController->ShootInPlayer();
    });
}

}  // namespace Game::Scripts::Units
