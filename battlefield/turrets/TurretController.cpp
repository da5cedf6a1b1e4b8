/*
 * Runs a turret as a two-state machine: idle until the detector reports a target of the enemy
 * team, then turning towards it and firing on a cooldown. Construct must supply the three
 * collaborators before Start, which configures the gun and the detector and builds the machine.
 * From then on the behaviour ticker drives the updates, and the rotation state's step is Turn.
 */
#include "battlefield/turrets/TurretController.h"

#include <stdexcept>

#include "battlefield/ticker/IBehaviourController.h"
#include "battlefield/units/IDamageble.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitDetector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "state-machines/Conditions/Predicate.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/StateSimple.h"

namespace Game::Scripts::Units {

namespace {

// Shorter aim directions than this give no facing; the head keeps the one it has.
constexpr float minimumAimSqrMagnitude = 1e-8f;

}  // namespace

void TurretController::DescribeFields(engine::FieldTable<TurretController>& table) {
    table.Field("bulletSource", &TurretController::bulletSource)
        .Field("turretView", &TurretController::turretView)
        .Field("rangeOfAttack", &TurretController::rangeOfAttack)
        .Field("cooldown", &TurretController::cooldown)
        .Field("EnemyTeam", &TurretController::EnemyTeam);
}

// The token's value is never read; only its lifetime counts, as the transition conditions get a
// weak handle to it.
TurretController::TurretController() : _lifetime(std::make_shared<int>(0)) {}

TurretController::~TurretController() = default;

void TurretController::Construct(UnitDetector& detector, ShootingController& shootingController,
                                 Infrastructure::IBehaviourController& behaviourController) {
    _detector = engine::Ref<UnitDetector>(detector);
    _shootingController = engine::Ref<ShootingController>(shootingController);
    _behaviourController = &behaviourController;
}

void TurretController::Start() {
    if (!(_detector && _shootingController && _behaviourController)) {
        throw std::logic_error("TurretController on '" + GetGameObject().Path() +
                               "': started without its injection");
    }
    if (!turretView) {
        engine::Log::Error("TurretController on '" + GetGameObject().Path() +
                           "': turretView is not set; the turret fires without turning");
    }
    _shootingController->Setup(EnemyTeam, Damage);
    _shootingController->CanShoot = true;
    _detector->UpdateRadius(rangeOfAttack);
    SetupBehavior();
}

void TurretController::OnDestroy() {
    _fsm.reset();
}

void TurretController::SetupBehavior() {
    using Brisko::Conditions::Bind;
    _fsm = std::make_unique<Brisko::Fsm::FSM>();
    const std::weak_ptr<void> lifetime = _lifetime;
    const std::shared_ptr<Brisko::Fsm::State> idle = Brisko::Fsm::State::Simple("Idle", {}, {}, {});
    const std::shared_ptr<Brisko::Fsm::State> rotation =
        Brisko::Fsm::State::Simple("Rotation", {}, [this] { Turn(); }, {});
    auto& collection = _fsm->StatesCollection();
    collection.Add(idle).Add(rotation);
    collection.SetStartState(idle);
    auto& transitions = collection.Transitions();
    transitions.From(idle).To(rotation).Set(Bind(this, &TurretController::AnyTargets, lifetime));
    transitions.From(rotation).To(idle).Set(Bind(this, &TurretController::NoTargets, lifetime));
    // States, start state and transitions are in place before this, and the ticker gets its action
    // last, so no update meets a half-built machine.
    _fsm->Initialize();
    _behaviourController->AddToOrder(
        [this] {
            // OnDestroy resets the machine separately from the ticker's registration, so a call in
            // between does nothing.
            if (_fsm) _fsm->Update();
        },
        *this);
}

bool TurretController::AnyTargets() {
    // A missing detector counts as no targets, which lets the turret fall back to idle.
    return _detector && _detector->IsAnyTargets(EnemyTeam);
}

bool TurretController::NoTargets() {
    return !AnyTargets();
}

void TurretController::Turn() {
    IDamageble* target = _detector ? _detector->CurrentDamageTarget(EnemyTeam) : nullptr;
    // The target left between the test and the step: nothing to aim at or fire at.
    if (!target) return;
    const engine::Transform& own = GetTransform();
    const float frame = DeltaTime();
    // Clamped to 1 so a long frame cannot carry the blend past the target direction.
    const float t = engine::Mathf::Clamp01(RotationSpeed * frame);
    const engine::Vector3 forward = own.Forward();
    const engine::Vector3 toTarget = target->CharacterTransform().Position() - own.Position();
    // The forward vector has length 1 but toTarget its full length. With t 0.25, (0, 0, 1) and (8,
    // 0, 0) give (2, 0, 0.75), so a distant target dominates the blend early.
    _targetDirection = forward + (toTarget - forward) * t;
    if (engine::Transform* view = turretView ? &turretView->GetTransform() : nullptr;
        view && _targetDirection.SqrMagnitude() > minimumAimSqrMagnitude) {
        const engine::Quaternion aim =
            engine::Quaternion::LookRotation(_targetDirection, engine::Vector3::up);
        // Starts from the head's current rotation, whereas the blend above starts from the
        // turret's own forward.
        view->SetRotation(engine::Quaternion::Slerp(view->Rotation(), aim, RotationSpeed * frame));
    }
    const double now = TimeSinceStart();
    // Firing does not wait for the head to line up. The test is strict: with a last shot at 10 and
    // a cooldown of 2, nothing fires at 12 but 12.1 does.
    if (now > _lastShootTime + cooldown) {
        _lastShootTime = now;
        _shootingController->Shoot();
    }
}

// Fires without testing the cooldown, yet restarts it, so the next shot from Turn waits the full
// interval.
void TurretController::Shoot() {
    _lastShootTime = TimeSinceStart();
    _shootingController->Shoot();
}

}  // namespace Game::Scripts::Units
