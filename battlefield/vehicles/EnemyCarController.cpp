/*
 * Moves an enemy vehicle with a three-state machine: idle while its point is within the stop
 * distance, following once it is farther, and ended when it has come near enough. Construct must
 * come before Start, which builds the machine, hands its ticking to the behaviour controller,
 * marks the unit as an enemy and subscribes to its death. The component's own Update only fires a
 * command for listeners and does not advance the machine. Death is passed on to the wreck code,
 * and destruction drops the machine.
 */
#include "battlefield/vehicles/EnemyCarController.h"

#include <stdexcept>

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battlefield/ticker/IBehaviourController.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "battlefield/vehicles/IUnitSpawner.h"
#include "battlefield/vehicles/VehicleWreck.h"
#include "battlefield/vehicles/states/FollowPositionState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "foundation/sound/ISoundController.h"
#include "state-machines/Conditions/Predicate.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/StateSimple.h"

namespace Game::Scripts::Units {

void EnemyCarController::DescribeFields(engine::FieldTable<EnemyCarController>& table) {
    table.Field("pointToStay", &EnemyCarController::pointToStay)
        .Field("states", &EnemyCarController::states)
        .Field("explosionSound", &EnemyCarController::explosionSound);
}

// The number in _lifetime is never read; what counts is its ownership, because weak pointers taken
// from it expire together with this component.
EnemyCarController::EnemyCarController()
    : Component(engine::Phase::Update), _lifetime(std::make_shared<int>(0)) {}

// Defined here because the header only forward-declares FSM, and unique_ptr needs the complete
// type to delete it.
EnemyCarController::~EnemyCarController() = default;

void EnemyCarController::Construct(UnitController& unitController, ShootingController& shootingController,
                                   IUnitSpawner& spawner, UnitEffectController& effectController,
                                   Infrastructure::IBehaviourController& behaviourController,
                                   UnitDetector& detector, UI::ArrowsManager& arrowsManager,
                                   UI::HPBarsController& barsController,
                                   Infrastructure::ISoundController& soundController, engine::Random& random,
                                   const engine::Layers& layers) {
    // Members kept as Ref are tested or fetched with Get when used; the plain pointers carry no
    // such check, so those services must outlive the vehicle.
    _unitController = engine::Ref<UnitController>(unitController);
    _shootingController = engine::Ref<ShootingController>(shootingController);
    _spawner = &spawner;
    _effectController = engine::Ref<UnitEffectController>(effectController);
    _behaviourController = &behaviourController;
    _detector = engine::Ref<UnitDetector>(detector);
    _arrowsManager = engine::Ref<UI::ArrowsManager>(arrowsManager);
    _barsController = engine::Ref<UI::HPBarsController>(barsController);
    _soundController = &soundController;
    _random = &random;
    _layers = &layers;
}

float EnemyCarController::DistanceToPoint(const engine::Transform* pos) const {
    if (!pos) return 0.0f;
    return engine::Vector3::Distance(GetTransform().Position(), pos->Position());
}

bool EnemyCarController::FarFromPoint() {
    // Without a point the distance is 0, which is never above the drawn 10 to 20, so the vehicle
    // stays idle. With 15 drawn, a vehicle 40 m away starts to drive and ends below 15; at exactly
    // 15 neither guard holds.
    return DistanceToPoint(pointToStay ? &pointToStay->GetTransform() : nullptr) > distance;
}

bool EnemyCarController::NearPoint() {
    return DistanceToPoint(pointToStay ? &pointToStay->GetTransform() : nullptr) < distance;
}

void EnemyCarController::Start() {
    using Brisko::Conditions::Bind;
    // Tested before anything is registered, so the throw leaves no tick or subscription behind.
    if (!(_unitController && _behaviourController && _random)) {
        throw std::logic_error("EnemyCarController on '" + GetGameObject().Path() +
                               "': started without its injection");
    }
    if (!pointToStay) {
        engine::Log::Error("EnemyCarController on '" + GetGameObject().Path() +
                           "': pointToStay is not set; the vehicle stays where it is");
    }
    _fsm = std::make_unique<Brisko::Fsm::FSM>();
    const std::weak_ptr<void> lifetime = _lifetime;
    const std::shared_ptr<Brisko::Fsm::State> idle = Brisko::Fsm::State::Simple("Idle", {}, {}, {});
    const auto follow = std::make_shared<States::FollowPositionState>(*_unitController);
    // The driving target is read once, here, while the guards read the point's position again at
    // each test.
    follow->UpdateTargetPos((pointToStay ? pointToStay->GetTransform() : GetTransform()).Position());
    const std::shared_ptr<Brisko::Fsm::State> end = Brisko::Fsm::State::Simple("EndState", {}, {}, {});

    auto& collection = _fsm->StatesCollection();
    collection.Add(idle).Add(follow).Add(end);
    collection.SetStartState(idle);
    auto& transitions = collection.Transitions();
    transitions.From(idle).To(follow).Set(Bind(this, &EnemyCarController::FarFromPoint, lifetime));
    transitions.From(follow).To(end).Set(Bind(this, &EnemyCarController::NearPoint, lifetime));
    // Never true, so a point that later moves away does not set a stopped vehicle going again.
    transitions.From(end).To(idle).Set([] { return false; });
    _fsm->Initialize();
    _behaviourController->AddToOrder(
        [this] {
            // OnDestroy empties _fsm, so a tick arriving after it does nothing.
            if (_fsm) _fsm->Update();
        },
        *this);
    _unitController->Team(Team::Enemies);

    // The guards read this field at each call, so drawing it after they are bound still takes
    // effect; until this line it is 0.
    distance = _random->Range(MinStopDistance, MaxStopDistance);

    // First lets a single death through, so the vehicle explodes at most once.
    _unitController->DeathDisposable().Add(
        _unitController->OnDeath().First().Subscribe(*this, [this] { OnUnitDeath(); }));

    if (UI::ArrowsManager* arrows = _arrowsManager.Get()) arrows->CreateArrowVehicle(*_unitController);
    if (UI::HPBarsController* bars = _barsController.Get()) bars->AddBar(*_unitController);
}

void EnemyCarController::Update() {
    _onUpdate.Execute();
}

void EnemyCarController::OnDestroy() {
    _fsm.reset();
}

void EnemyCarController::OnUnitDeath() {
    VehicleWreck::Explode(
        {_unitController.Get(), _effectController.Get(), _detector.Get(), _soundController, _random, _layers},
        states, explosionSound, WreckTorque);
}

}  // namespace Game::Scripts::Units
