/*
 * Brings a troop carrier to its point with a two-state machine and, on arrival, runs a coroutine
 * that makes its soldiers one after another. Start relies on Construct having been called, and
 * leaves the ticking of the machine to the behaviour controller. When the coroutine finishes, the
 * unit stops being a mission target and listeners are told. Death can come at any time: it makes
 * the wreck, silences OnUpdate and prevents further soldiers, but it does not itself stop the
 * machine, which lasts until OnDestroy.
 */
#include "battlefield/vehicles/EnemySpawnerCarController.h"

#include <exception>
#include <stdexcept>
#include <string>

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
#include "engine/routine/ComponentRoutines.h"
#include "engine/routine/RoutineWaits.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/sound/ISoundController.h"
#include "state-machines/Conditions/Predicate.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/StateSimple.h"

namespace Game::Scripts::Units {

void EnemySpawnerCarController::DescribeFields(engine::FieldTable<EnemySpawnerCarController>& table) {
    table.Field("pointToStay", &EnemySpawnerCarController::pointToStay)
        .Field("states", &EnemySpawnerCarController::states)
        .Field("stopDistance", &EnemySpawnerCarController::stopDistance)
        .Field("NumberOfSpawnEnemies", &EnemySpawnerCarController::NumberOfSpawnEnemies)
        .Field("explosionSound", &EnemySpawnerCarController::explosionSound);
}

EnemySpawnerCarController::EnemySpawnerCarController()
    : Component(engine::Phase::Update), _lifetime(std::make_shared<int>(0)) {}

EnemySpawnerCarController::~EnemySpawnerCarController() = default;

void EnemySpawnerCarController::Construct(
    Infrastructure::LevelEvents& levelEvents, UnitController& unitController,
    ShootingController& shootingController, IUnitSpawner& spawner, UnitEffectController& effectController,
    Infrastructure::IBehaviourController& behaviourController, UnitDetector& detector,
    UI::ArrowsManager& arrowsManager, UI::HPBarsController& barsController,
    Infrastructure::ISoundController& soundController, engine::Random& random, const engine::Layers& layers) {
    _levelEvents = &levelEvents;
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

float EnemySpawnerCarController::DistanceToPoint(const engine::Transform* pos) const {
    if (!pos) return 0.0f;
    return engine::Vector3::Distance(GetTransform().Position(), pos->Position());
}

bool EnemySpawnerCarController::Arrived() {
    // Without a point the distance is 0, which passes for any stopDistance that is not negative,
    // so the carrier unloads in place. Equality counts as arrival: with the default 10, a distance
    // of 10 arrives and 10.1 keeps driving.
    return DistanceToPoint(pointToStay ? &pointToStay->GetTransform() : nullptr) <= stopDistance;
}

void EnemySpawnerCarController::Start() {
    using Brisko::Conditions::Bind;
    if (!(_unitController && _behaviourController && _random)) {
        throw std::logic_error("EnemySpawnerCarController on '" + GetGameObject().Path() +
                               "': started without its injection");
    }
    if (!pointToStay) {
        engine::Log::Error("EnemySpawnerCarController on '" + GetGameObject().Path() +
                           "': pointToStay is not set; the carrier unloads where it is");
    }
    _fsm = std::make_unique<Brisko::Fsm::FSM>();
    const std::weak_ptr<void> lifetime = _lifetime;
    const auto follow = std::make_shared<States::FollowPositionState>(*_unitController);
    // The carrier's own position stands in for a missing point, so the state has a target in
    // either case.
    follow->UpdateTargetPos((pointToStay ? pointToStay->GetTransform() : GetTransform()).Position());
    const std::shared_ptr<Brisko::Fsm::State> end =
        Brisko::Fsm::State::Simple("EndState", [this] { SpawnEnemies(); }, {}, {});

    auto& collection = _fsm->StatesCollection();
    collection.Add(follow).Add(end);
    collection.SetStartState(follow);
    auto& transitions = collection.Transitions();
    transitions.From(follow).To(end).Set(Bind(this, &EnemySpawnerCarController::Arrived, lifetime));
    // Never true, so the machine does not leave EndState and cannot start a second unloading by
    // driving up again.
    transitions.From(end).To(follow).Set([] { return false; });
    _fsm->Initialize();
    // Registered only after Initialize, so the first tick finds a machine with its states and
    // transitions in place.
    _behaviourController->AddToOrder(
        [this] {
            if (_fsm) _fsm->Update();
        },
        *this);
    _unitController->Team(Team::Enemies);

    _unitController->DeathDisposable().Add(
        _unitController->OnDeath().First().Subscribe(*this, [this] { OnUnitDeath(); }));

    if (UI::ArrowsManager* arrows = _arrowsManager.Get()) arrows->CreateArrowVehicle(*_unitController);
    if (UI::HPBarsController* bars = _barsController.Get()) bars->AddBar(*_unitController);
}

void EnemySpawnerCarController::Update() {
    if (_unitController && !_unitController->IsDead()) _onUpdate.Execute();
}

void EnemySpawnerCarController::OnDestroy() {
    // Dropping the machine here, without waiting for the destructor, turns any later tick into a
    // no-op through the null test in the registered callback.
    _fsm.reset();
}

void EnemySpawnerCarController::SpawnEnemies() {
    // Nothing here blocks a second call: each one starts a routine with its own count, so two
    // calls would make up to twice NumberOfSpawnEnemies.
    engine::StartRoutine(*this, Unload());
}

engine::Vector3 EnemySpawnerCarController::SpawnPoint() {
    const engine::Transform& own = GetTransform();
    // Picks a random point in a sphere of radius stopDistance whose centre lies stopDistance
    // ahead. With 10, soldiers appear between 0 and 20 m in front and up to 10 m to the side, and
    // the height varies as well.
    return own.Position() + own.Forward() * stopDistance + _random->InsideUnitSphere() * stopDistance;
}

engine::Routine EnemySpawnerCarController::Unload() {
    // The unit is tested before every soldier, thus also after each wait: a carrier killed during
    // a pause makes no more, and one that died before arriving makes none. A count of zero or less
    // skips the loop.
    for (int i = 0; i < NumberOfSpawnEnemies && _unitController && !_unitController->IsDead(); ++i) {
        // One soldier that cannot be made does not keep the others, or the end of the mission, back.
        try {
            _spawner->SpawnEnemy(SpawnPoint());
        } catch (const std::exception& error) {
            engine::Log::Error("EnemySpawnerCarController on '" + GetGameObject().Path() + "': soldier " +
                               std::to_string(i + 1) + " was not made: " + error.what());
        }
        // The wait also follows the last soldier and a failed one, which is not retried. Three
        // soldiers come at about 0, 1 and 2 s, and the mission flag is cleared at about 3 s.
        co_await engine::WaitForSeconds{SpawningInterval};
    }
    // Fetched again because the unit may have gone during the waits. A unit that died while
    // unloading but still exists gets here too. The flag changes before the command runs, so
    // listeners read the new value.
    if (UnitController* unit = _unitController.Get()) {
        unit->IsUnitMissionTarget = false;
        unit->OnChangeMissionSide().Execute();
    }
}

void EnemySpawnerCarController::OnUnitDeath() {
    VehicleWreck::Explode(
        {_unitController.Get(), _effectController.Get(), _detector.Get(), _soundController, _random, _layers},
        states, explosionSound, WreckTorque);
}

}  // namespace Game::Scripts::Units
