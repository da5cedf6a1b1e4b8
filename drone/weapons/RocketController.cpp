/*
 * Drives the player's rocket launcher through four states, Aiming, Shoot, Recharge and Waiting,
 * advanced by FixedUpdate. Construct has to run before Start, which reads the rocket's parameters,
 * builds the state machine, fills the ammo and creates the fire points. The states share _timer:
 * it fills towards _aimingTime during a lock, and is set to _rechargeTime and run down after a
 * salvo. Shoot spawns the rockets one by one through LaunchRocket, and their hits come back
 * through OnRocketHit as sound, vibration, camera shake and events.
 */
#include "drone/weapons/RocketController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battlefield/units/IDamageble.h"
#include "drone/weapons/Rocket.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Scope.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/IHaptics.h"
#include "engine/reactive/ReactiveAll.h"
#include "foundation/screens/UIDragHandler.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/State.h"
#include "state-machines/Fsm/StateSimple.h"

namespace Game::Scripts::Drone {

namespace {

using Configs::RocketParameterType;

// Rocket i of a salvo leaves from fire point i, so a salvo can't be larger than the number of
// points. It is an int so that it compares and clamps directly against _ammoPerShootValue.
constexpr int mostRocketsPerSalvo = static_cast<int>(RocketController::FirePointCount);

}  // namespace

void RocketController::DescribeFields(engine::FieldTable<RocketController>& t) {
    t.Field("firePointsParent", &RocketController::firePointsParent)
        .Field("launchSound", &RocketController::launchSound);
}

RocketController::RocketController() : Component(engine::Phase::FixedUpdate) {}

// Defined here, where FSM is a complete type: the header only forward-declares it, and the
// unique_ptr member needs the full definition to delete it.
RocketController::~RocketController() = default;

void RocketController::Construct(
    Infrastructure::LevelEvents& levelEvents, Infrastructure::IPlayerDataController& dataController,
    UI::TargetAcquisitionPanel& acquisitionPanel, UI::DroneGameplayScreen& screen,
    EnemyCameraDetector& detector, const Configs::PlayerConfig& config,
    Infrastructure::ILevelUnitsContainer& container, const Configs::DronesConfig& dronesConfig,
    Infrastructure::IVibrationController& vibrationController, UI::BetweenWavesScreen& betweenWavesScreen,
    Infrastructure::ISoundController& soundController, ImpulseController& impulseController,
    engine::IAudioManager& audioManager, engine::Camera& mainCamera, const engine::Time& time,
    engine::Random& random, engine::di::Resolver& resolver) {
    _levelEvents = &levelEvents;
    _dataController = &dataController;
    // Scene objects go into Ref members, which can be tested later for an object that is gone. The
    // services and configs are kept as plain pointers, so they must outlive the launcher.
    _acquisitionPanel = acquisitionPanel;
    _screen = screen;
    _detector = detector;
    _config = &config;
    _container = &container;
    _dronesConfig = &dronesConfig;
    _vibrationController = &vibrationController;
    _betweenWavesScreen = betweenWavesScreen;
    _soundController = &soundController;
    _impulseController = impulseController;
    _audioManager = &audioManager;
    _camera = mainCamera;
    _time = &time;
    _random = &random;
    _scope = &resolver.GetScope();
}

// The order matters because a salvo uses the points by index: two rockets leave from the outer
// pair at x = -2 and x = 2, and only the third and fourth use the inner pair. The list must keep
// FirePointCount entries, since the salvo size is clamped to that constant.
const std::vector<engine::Vector3>& RocketController::SourcesPositions() {
    static const std::vector<engine::Vector3> positions = {
        {-2.0f, -3.0f, 0.0f}, {2.0f, -3.0f, 0.0f}, {-1.0f, -3.0f, 0.0f}, {1.0f, -3.0f, 0.0f}};
    return positions;
}

std::string RocketController::CurrentStateName() const {
    if (!_fsm || _fsm->StateCurrent() == nullptr) return {};
    return _fsm->StateCurrent()->Name();
}

void RocketController::Start() {
    // These two members stand for the whole injection, as Construct sets everything together.
    // Returning here leaves _fsm null, which turns FixedUpdate into a no-op.
    if (_screen == nullptr || _scope == nullptr) {
        engine::Log::Error("RocketController on '" + GetGameObject().Path() +
                           "' was not injected: the launcher stays silent");
        return;
    }
    // Must come before ShowAmmo, which divides by _ammoPerShootValue and takes _ammoValue as the
    // limit. Without any rocket, Start ends before a state machine exists.
    InitializeConstants();
    if (_rocket == nullptr) return;
    SetupBehaviour();
    _currentAmmoValue = _ammoValue;
    ShowAmmo(_ammoValue);
    // The subscription is bound to this game object because the handler captures a bare this.
    _levelEvents->OnWaveEnd().Delay(RefillDelaySeconds).Subscribe(GetGameObject(), [this](const auto&) {
        Refill();
    });
    MakeFirePoints();
}

// Wires the states to the methods below. The lambdas read the members when they run, so the
// conditions follow the current timer and waiting flag.
void RocketController::SetupBehaviour() {
    using Brisko::Fsm::State;
    _fsm = std::make_unique<Brisko::Fsm::FSM>();
    const auto aiming = State::Simple(
        AimingStateName, {}, [this] { AimingUpdate(); },
        [this] { _soundController->StopRocketStateSounds(); });
    const auto shoot = State::Simple(
        ShootStateName, [this] { Shoot(); }, {}, [this] { ShootExit(); });
    // Entering drops the lock marker. While another weapon is selected the timer keeps running
    // down, whether it held lock progress or remaining recharge.
    const auto waiting = State::Simple(
        WaitingStateName, [this] { _acquisitionPanel->StopTargetAcquisition(); },
        [this] { CountdownUpdate(); }, {});
    // Overwrites the full lock timer left by Aiming, so the same variable now counts the recharge
    // down.
    const auto recharge = State::Simple(
        RechargeStateName, [this] { _timer = _rechargeTime; }, [this] { CountdownUpdate(); }, {});

    auto& states = _fsm->StatesCollection();
    states.Add(aiming).Add(shoot).Add(waiting).Add(recharge);
    states.SetStartState(aiming);

    auto& transitions = states.Transitions();
    // AimingUpdate caps the timer at exactly _aimingTime, so a complete lock satisfies >=. Holding
    // fire before that does nothing until the lock is full.
    transitions.From(aiming).To(shoot).Set([this] { return _timer >= _aimingTime && IsFireHeld(); });
    // Shoot does its work in the enter action and is left unconditionally, so the recharge follows
    // even when too little ammo stopped the salvo.
    transitions.From(shoot).To(recharge).Set([] { return true; });
    transitions.From(recharge).To(aiming).Set([this] { return _timer <= 0.0f; });
    // _isWaiting starts out true, so the launcher goes from Aiming to Waiting until
    // SetWaitingState(false) is called.
    transitions.From(aiming).To(waiting).Set([this] { return _isWaiting; });
    transitions.From(recharge).To(waiting).Set([this] { return _isWaiting; });
    transitions.From(waiting).To(aiming).Set([this] { return !_isWaiting; });
    _fsm->Initialize();
}

// Picks the rocket and copies its parameters into members. Only Start calls this, so a different
// saved rocket or changed parameter has no effect on a launcher that is already running.
void RocketController::InitializeConstants() {
    const int savedId = _dataController->Data().CurrentRocketID;
    _rocket = _dronesConfig->GetRocketData(savedId);
    if (_rocket == nullptr && !_dronesConfig->rocketsData.empty()) {
        _rocket = &_dronesConfig->rocketsData.front();
        engine::Log::Warning("RocketController: the saved rocket " + std::to_string(savedId) +
                             " is not in the catalogue; using " + std::to_string(_rocket->ID));
    }
    if (_rocket == nullptr) {
        engine::Log::Error("RocketController on '" + GetGameObject().Path() +
                           "': the catalogue has no rocket; the launcher stays silent");
        return;
    }
    const auto parameter = [this](RocketParameterType type) {
        return _dronesConfig->GetActualParameter(_rocket->ID, type);
    };
    _rocketDamage = parameter(RocketParameterType::Damage);
    // The catalogue yields floats; the cast drops the fraction, so 7.9 becomes 7 rockets.
    _ammoValue = static_cast<int>(parameter(RocketParameterType::AmmoValue));
    _ammoPerShootValue = static_cast<int>(parameter(RocketParameterType::AmmoPerShoot));
    _explosionRadius = parameter(RocketParameterType::ExplosionRadius);
    _rechargeTime = parameter(RocketParameterType::RechargeTime);
    _aimingTime = parameter(RocketParameterType::AimingTime);
    _rocketSpeed = parameter(RocketParameterType::ProjectileSpeed);
    // Content loading refuses these; a record made in code still must not divide by zero.
    if (_ammoPerShootValue < 1 || _ammoPerShootValue > mostRocketsPerSalvo) {
        engine::Log::Error("RocketController: AmmoPerShoot " + std::to_string(_ammoPerShootValue) +
                           " is outside 1..4; using the nearest");
        // For example, 0 becomes 1 and 6 becomes 4. Salvos relies on the lower bound for its
        // division, LaunchRocket on the upper one for its fire point index.
        _ammoPerShootValue = std::clamp(_ammoPerShootValue, 1, mostRocketsPerSalvo);
    }
    // Both times are divisors for the aim slider. Writing the test as !(x > 0) also catches NaN,
    // which x <= 0 would let through.
    for (float* time : {&_aimingTime, &_rechargeTime}) {
        if (!(*time > 0.0f)) {
            engine::Log::Error("RocketController: the lock and recharge times must be above 0; using 1 s");
            *time = 1.0f;
        }
    }
}

void RocketController::MakeFirePoints() {
    engine::Transform* parent = nullptr;
    if (engine::GameObject* authored = firePointsParent.Get()) parent = &authored->GetTransform();
    if (parent == nullptr && _camera) parent = &_camera->GetTransform();
    places.clear();
    for (const engine::Vector3& local : SourcesPositions()) {
        engine::GameObject& place = GetGameObject().GetScene()->CreateRoot(FirePointName);
        // Parent first, then position: the offsets are measured in the parent's space.
        place.GetTransform().SetParent(parent, true);
        place.GetTransform().SetLocalPosition(local);
        places.emplace_back(place);
    }
}

// A point may already have gone together with its parent, in which case its Ref yields null and is
// skipped.
void RocketController::OnDestroy() {
    for (const engine::Ref<engine::GameObject>& place : places) {
        if (engine::GameObject* alive = place.Get()) engine::Destroy(*alive);
    }
    places.clear();
}

// The null test covers a launcher that is disabled without ever having been injected.
void RocketController::OnDisable() {
    if (_soundController != nullptr) _soundController->StopRocketStateSounds();
}

void RocketController::FixedUpdate() {
    if (_fsm) _fsm->Update();
}

// The HUD counts whole salvos while the between-waves screen gets single rockets. With 12 rockets
// and 4 per salvo the HUD shows 3; after the first launch 11 / 4 gives 2, and it stays at 2 down
// to 8.
void RocketController::ShowAmmo(int rockets) {
    const float limit = static_cast<float>(Salvos(_ammoValue));
    _screen->UpdateRocketsAmmoData(static_cast<float>(Salvos(rockets)), limit);
    if (UI::BetweenWavesScreen* waves = _betweenWavesScreen.Get()) {
        waves->UpdateBuyingRocketsPossibility(rockets, _ammoValue);
    }
}

// Sets the count to full instead of adding to it, so leftover rockets don't carry over. The false
// undoes the machine gun switch made in ShootExit.
void RocketController::Refill() {
    _currentAmmoValue = _ammoValue;
    ShowAmmo(_ammoValue);
    _screen->SwitchToMachineGun(false);
}

// A missing screen or drag handler reads as not held, which keeps the machine from leaving Aiming
// for Shoot.
bool RocketController::IsFireHeld() const {
    const UI::DroneGameplayScreen* screen = _screen.Get();
    return screen != nullptr && screen->rocketDragHandler && screen->rocketDragHandler->isDown;
}

// Fills the timer while a target is in focus and drains it at the same rate otherwise, so a short
// slip costs progress but not the whole lock: 1 s of lock and 0.4 s off target leave 0.6 s.
void RocketController::AimingUpdate() {
    // Real time: the tutorial slows the game, not the lock. No fixed step runs at time scale 0.
    const float scale = _time->TimeScale();
    // Dividing by the scale turns game time into real time: a step of 0.02 at time scale 0.5
    // counts as 0.04 s.
    const float step = scale > 0.0f ? DeltaTime() / scale : 0.0f;
    // A focus without a target to lock on counts as none, so a marker never locks on nothing.
    Units::IDamageble* target = _detector->IsTargetInFocus() ? _detector->GetTarget() : nullptr;
    _timer += target != nullptr ? step : -step;

    if (_timer < 0.0f) {
        _timer = 0.0f;
        LockLost();
    } else {
        // Without the cap, time spent on target after a full lock would pile up and delay the loss
        // of the lock once the target leaves.
        _timer = std::min(_timer, _aimingTime);
        if (_timer > 0.0f) {
            // An existing marker means the lock has already begun, so the marker and the detection
            // sound start once per lock and not on each step.
            if (_acquisitionPanel->CurrentPoint() == nullptr) {
                _acquisitionPanel->StartTargetAcquisition();
                _soundController->RocketDetection();
            }
        } else {
            LockLost();
        }
    }

    // This repeats on each step while the lock stays full, so whatever listens to the event must
    // cope with repeated calls.
    if (_timer >= _aimingTime && target != nullptr) {
        _acquisitionPanel->ActivateTargetAcquisition(target);
        _screen->TargetAcquisitionEffect(_config->rocketGoodColor);
        _soundController->RocketAiming();
        _onTargetAcquisitionEnd.Execute();
    }
    _screen->UpdateRocketAimSlider(_timer / _aimingTime, _config->rocketGoodColor, false);
}

// The marker doubles as the flag for a running lock. Aiming calls this on each step with an empty
// timer, and the early return keeps the colour and sound from being reset again and again.
void RocketController::LockLost() {
    if (_acquisitionPanel->CurrentPoint() == nullptr) return;
    _acquisitionPanel->StopTargetAcquisition();
    _screen->TargetAcquisitionEffect(_config->rocketNeutralColor);
    _soundController->StopRocketStateSounds();
}

// Uses game time as it is, unlike AimingUpdate, so a slowed game also slows the recharge. Clamping
// at 0 gives the value that lets Recharge end; with a recharge of 4 s, 1 s left shows as 0.25.
void RocketController::CountdownUpdate() {
    _timer = std::max(_timer - DeltaTime(), 0.0f);
    _screen->UpdateRocketAimSlider(_timer / _rechargeTime, _config->rocketBadColor, false);
}

void RocketController::ShootExit() {
    _screen->TargetAcquisitionEffect(_config->rocketNeutralColor);
    if (_currentAmmoValue <= 0) _screen->SwitchToMachineGun(true);
}

// Launches a full salvo or nothing: 3 rockets left with 4 per salvo fire none.
void RocketController::Shoot() {
    _screen->UpdateRocketsAmmoData(static_cast<float>(Salvos(_currentAmmoValue)),
                                   static_cast<float>(Salvos(_ammoValue)));
    if (_currentAmmoValue < _ammoPerShootValue) return;
    // A failing rocket ends the salvo there; those already launched fly on.
    try {
        for (int i = 0; i < _ammoPerShootValue; ++i) LaunchRocket(static_cast<std::size_t>(i));
    } catch (const std::exception& error) {
        engine::Log::Error("RocketController on '" + GetGameObject().Path() +
                           "': the salvo failed: " + error.what());
    }
    _soundController->StopRocketStateSounds();
}

// Throws when a needed piece is missing, and Shoot catches it. The ammo count drops only after the
// rocket has been set up, so a failed launch costs nothing, while a salvo that fails at its third
// rocket has spent two.
void RocketController::LaunchRocket(std::size_t index) {
    engine::GameObject* place = index < places.size() ? places[index].Get() : nullptr;
    if (place == nullptr) throw std::runtime_error("fire point " + std::to_string(index) + " is gone");
    if (!_config->rocketPrefab.IsSet()) throw std::runtime_error("playerConfig.rocketPrefab is not set");
    if (!_camera) throw std::runtime_error("the main camera is gone");

    engine::GameObject& made = _scope->Instantiate(
        _config->rocketPrefab.Factory(), place->GetTransform().Position(), engine::Quaternion::identity);
    Rocket* rocket = made.GetComponent<Rocket>();
    if (rocket == nullptr) {
        // Destroyed before the throw, or the useless object would stay in the scene.
        engine::Destroy(made);
        throw std::runtime_error("the rocket template '" + _config->rocketPrefab.path + "' has no Rocket");
    }
    engine::Vector3 offset;
    // The first rocket homes on the target itself. For the others a random point (0.4, 0.9, -0.6)
    // becomes the offset (2, 0, -3): y is dropped to keep the spread horizontal.
    if (index > 0) {
        const engine::Vector3 u = _random->InsideUnitSphere();
        offset = {SalvoSpread * u.x, 0.0f, SalvoSpread * u.z};
    }
    // Setup comes before UpdateView because the model is turned along the flight direction given
    // here. The detector is asked anew for each rocket of the salvo.
    rocket->Setup(Units::Team::Player, _camera->GetTransform().Forward(), _detector->GetTarget(), *_container,
                  _rocketSpeed, _explosionRadius, _rocketDamage, offset);
    rocket->UpdateView(_rocket->ViewPrefab, _rocket->hitExplosionEffect);
    // The rocket may outlive the launcher, so the handler holds a Ref and checks it instead of
    // capturing this.
    const engine::Ref<RocketController> self(this);
    rocket->OnHit().First().Subscribe(made, [self](const HitData& hit) {
        if (RocketController* launcher = self.Get()) launcher->OnRocketHit(hit);
    });

    --_currentAmmoValue;
    ShowAmmo(_currentAmmoValue);
    // The lock marker goes with the first rocket's hit; the next lock makes a new one.
    if (index == 0) _acquisitionPanel->RocketDeathSub(rocket->OnHit());

    // From here on the feedback is per rocket, so a salvo of four plays the launch sound and
    // shakes the camera four times.
    _onShoot.Execute();
    if (launchSound.IsSet()) _audioManager->Play(launchSound.path, 1.0f);
    _vibrationController->Vibrate(engine::HapticKind::SoftImpact);
    if (ImpulseController* impulses = _impulseController.Get()) impulses->InvokeShake(ImpulseType::Rocket);
}

// Runs once for each rocket that explodes. The launcher's own event carries only the point, while
// the level event passes on the whole HitData.
void RocketController::OnRocketHit(const HitData& hit) {
    _vibrationController->Vibrate(engine::HapticKind::SoftImpact);
    if (_rocket != nullptr && _rocket->exploreSound.IsSet())
        _audioManager->Play(_rocket->exploreSound.path, 1.0f);
    _onHit.Execute(hit.point);
    _levelEvents->OnPlayerHit().Execute(hit);
    if (ImpulseController* impulses = _impulseController.Get()) impulses->InvokeShake(ImpulseType::Rocket);
}

}  // namespace Game::Scripts::Drone
