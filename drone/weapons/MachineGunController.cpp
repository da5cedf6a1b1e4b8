/*
 * Runs the machine gun as a three-state machine fed by the HUD's fire area and the waiting flag.
 * Start() builds the machine, reads the gun's figures from the catalogue and places the fire
 * points; after that Update() only ticks the machine. While shooting, ShootUpdate() times the
 * volleys, Shoot() spreads each one over the fire points and FireBullet() launches a single
 * projectile. The states share stateTimer, which grows as heat during fire and runs down in the
 * other two states, and _isBlock, which bars firing after an overheat.
 */
#include "drone/weapons/MachineGunController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "drone/camera/ImpulseController.h"
#include "drone/projectile/Projectile.h"
#include "engine/audio/IAudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/di/Resolver.h"
#include "engine/di/Scope.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/platform/IHaptics.h"
#include "engine/reactive/ReactiveAll.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/screens/UIDragHandler.h"
#include "foundation/shared/BulletCustomizerAsset.h"
#include "foundation/sound/IVibrationController.h"
#include "state-machines/Fsm/FSM.h"
#include "state-machines/Fsm/State.h"
#include "state-machines/Fsm/StateSimple.h"

namespace Game::Scripts::Drone {

namespace {

using Configs::MachineGunParameterType;

// Below this length a direction has no facing.
constexpr float minimumDirectionLength = 1e-5f;

}  // namespace

void MachineGunController::DescribeFields(engine::FieldTable<MachineGunController>& t) {
    t.Field("firePointsParent", &MachineGunController::firePointsParent);
}

MachineGunController::MachineGunController() : Component(engine::Phase::Update) {}

// Defaulted here and not in the header, because the unique_ptr needs the full FSM type to delete
// it and the header only declares that type.
MachineGunController::~MachineGunController() = default;

// Has to run before Start(), which sets nothing up without the screen and the scope. The raw
// pointers are not owned, so what they point to must outlive the gun's use of them.
void MachineGunController::Construct(Infrastructure::IPlayerDataController& dataController,
                                     UI::DroneGameplayScreen& screen, const Configs::PlayerConfig& config,
                                     const Configs::DronesConfig& dronesConfig,
                                     Infrastructure::ILevelUnitsContainer& container,
                                     Infrastructure::IVibrationController& vibrationController,
                                     Infrastructure::LevelEvents& levelEvents,
                                     ImpulseController& cameraImpulseController,
                                     engine::IAudioManager& audioManager, engine::Camera& mainCamera,
                                     engine::Random& random, engine::di::Resolver& resolver) {
    _dataController = &dataController;
    _random = &random;
    _screen = screen;
    _config = &config;
    _dronesConfig = &dronesConfig;
    _container = &container;
    _vibrationController = &vibrationController;
    _levelEvents = &levelEvents;
    _cameraImpulseController = cameraImpulseController;
    _audioManager = &audioManager;
    _camera = mainCamera;
    _scope = &resolver.GetScope();
}

// The order matters, as a volley takes the positions from the front: a count of 2 uses x = -2 and
// x = 2, a count of 4 adds x = -1 and x = 1.
const std::vector<engine::Vector3>& MachineGunController::SourcesPositions() {
    // Two sources fire from the outer pair, four from all.
    static const std::vector<engine::Vector3> positions = {
        {-2.0f, -2.0f, 0.0f}, {2.0f, -2.0f, 0.0f}, {-1.0f, -2.0f, 0.0f}, {1.0f, -2.0f, 0.0f}};
    return positions;
}

std::string MachineGunController::CurrentStateName() const {
    if (!_fsm || _fsm->StateCurrent() == nullptr) return {};
    return _fsm->StateCurrent()->Name();
}

// On the early return _fsm stays null, which Update() and CurrentStateName() both test for.
void MachineGunController::Start() {
    if (_screen == nullptr || _scope == nullptr) {
        engine::Log::Error("MachineGunController on '" + GetGameObject().Path() +
                           "' was not injected: the gun stays silent");
        return;
    }
    SetupBehaviour();
    InitializeConstants();
    MakeFirePoints();
}

// Weaving is the hub: there is no edge from waiting straight to shooting, so a gun that is
// selected again passes through WeavingEnter() and its overheat test before it can fire. Both
// edges out of shooting run ShootExit(), so the firing sound stops on release, on overheat and on
// a weapon switch alike.
void MachineGunController::SetupBehaviour() {
    using Brisko::Fsm::State;
    _fsm = std::make_unique<Brisko::Fsm::FSM>();
    const auto shooting = State::Simple(
        ShootingStateName, [this] { ShootEnter(); }, [this] { ShootUpdate(); }, [this] { ShootExit(); });
    const auto weaving = State::Simple(
        WeavingStateName, [this] { WeavingEnter(); }, [this] { WeavingUpdate(); },
        [this] { _isBlock = false; });
    const auto waiting = State::Simple(WaitingStateName, {}, [this] { WaitingUpdate(); }, {});

    auto& states = _fsm->StatesCollection();
    states.Add(shooting).Add(weaving).Add(waiting);
    // The waiting flag starts out true, so a gun that nobody has freed moves on from here to
    // waiting.
    states.SetStartState(weaving);

    auto& transitions = states.Transitions();
    transitions.From(weaving).To(shooting).Set([this] { return IsFireHeld() && !_isBlock; });
    transitions.From(shooting).To(weaving).Set([this] { return IsShootingEnd() || !IsFireHeld(); });
    transitions.From(shooting).To(waiting).Set([this] { return _isWaiting; });
    transitions.From(weaving).To(waiting).Set([this] { return _isWaiting; });
    transitions.From(waiting).To(weaving).Set([this] { return !_isWaiting; });
    _fsm->Initialize();
}

// These values must be in place before the machine's first update. With _overheat still 0,
// IsShootingEnd() holds even at zero heat, and WeavingEnter() would lock the gun at once.
void MachineGunController::InitializeConstants() {
    const int savedId = _dataController->Data().CurrentMachineGunID;
    _gun = _dronesConfig->GetMachineGunData(savedId);
    if (_gun == nullptr && !_dronesConfig->machineGunsData.empty()) {
        // The fallback changes only what this gun uses; the saved ID is left as it was.
        _gun = &_dronesConfig->machineGunsData.front();
        engine::Log::Warning("MachineGunController: the saved machine gun " + std::to_string(savedId) +
                             " is not in the catalogue; using " + std::to_string(_gun->ID));
    }
    if (_gun == nullptr) {
        engine::Log::Error("MachineGunController on '" + GetGameObject().Path() +
                           "': the catalogue has no machine gun; the gun stays silent");
        return;
    }
    // Looks values up by the ID of the gun in use and not by savedId, so a fallback gun gets its
    // own figures. They are copied once, at Start(), and a later change in the configuration does
    // not reach this gun.
    const auto parameter = [this](MachineGunParameterType type) {
        return _dronesConfig->GetActualParameter(_gun->ID, type);
    };
    _damage = parameter(MachineGunParameterType::Damage);
    _fireRate = parameter(MachineGunParameterType::FireRate);
    _explosionRadius = parameter(MachineGunParameterType::ExplosionRadius);
    _overheat = parameter(MachineGunParameterType::OverheatTime);
    _recharge = parameter(MachineGunParameterType::RechargeTime);
    _fireSourcesNumber = parameter(MachineGunParameterType::FireSourcesNumber);
    _projectileSpeed = parameter(MachineGunParameterType::ProjectileSpeed);
    _bulletId = _gun->bulletID;
}

// The authored parent wins over the main camera. The local position is set after parenting, so
// each offset is measured from the parent and the points move and turn with it.
void MachineGunController::MakeFirePoints() {
    engine::Transform* parent = nullptr;
    if (engine::GameObject* authored = firePointsParent.Get()) parent = &authored->GetTransform();
    if (parent == nullptr && _camera) parent = &_camera->GetTransform();
    places.clear();
    for (const engine::Vector3& local : SourcesPositions()) {
        engine::GameObject& place = GetGameObject().GetScene()->CreateRoot(FirePointName);
        place.GetTransform().SetParent(parent, true);
        place.GetTransform().SetLocalPosition(local);
        places.emplace_back(place);
    }
}

void MachineGunController::OnDestroy() {
    for (const engine::Ref<engine::GameObject>& place : places) {
        // The points hang on another object and may already have gone with it, so each one is
        // looked up through its Ref first.
        if (engine::GameObject* alive = place.Get()) engine::Destroy(*alive);
    }
    places.clear();
}

// A missing screen or drag handler counts as not held, which keeps the machine out of shooting.
bool MachineGunController::IsFireHeld() const {
    const UI::DroneGameplayScreen* screen = _screen.Get();
    return screen != nullptr && screen->machineGunDragHandler && screen->machineGunDragHandler->isDown;
}

void MachineGunController::Update() {
    // A gun with no catalogue entry never leaves its first state.
    if (!_fsm || _gun == nullptr) return;
    _fsm->Update();
}

void MachineGunController::ShootEnter() {
    // A full timer makes the first update after entry fire at once instead of waiting one
    // interval.
    _shootTimer = _fireRate;
    _audioManager->Play(_gun->sound.path, 1.0f);
}

void MachineGunController::ShootExit() {
    // The bus is stopped before the closing sound starts, so the stop cannot cut that sound off.
    _audioManager->StopBus(ShootingBus);
    _audioManager->Play(_gun->endShootingSound.path, 1.0f);
}

// Heat is time spent in this state, not bullets fired: with an overheat time of 4, three seconds
// of holding give 0.75 on the gauge whatever the fire rate. Reaching 1 makes IsShootingEnd() true,
// and the machine then leaves for weaving.
void MachineGunController::ShootUpdate() {
    _shootTimer += DeltaTime();
    _vibrationController->Vibrate(engine::HapticKind::LightImpact);
    // One volley a frame at most: a fire interval shorter than a frame keeps its surplus.
    if (_shootTimer >= _fireRate) Shoot();
    stateTimer += DeltaTime();
    const float heat = stateTimer / _overheat;
    _screen->UpdateMachineGunCooldownSlider(heat, true);
    _screen->UpdateMiniGunSlider(heat);
}

// Tells an overheat from a plain release. With an overheat time of 4 and a recharge of 6, arriving
// at 4.01 sets the timer to 6 and locks the gun for six seconds. Arriving at 2 leaves the timer
// alone and the gun unlocked; firing again half a second later resumes from 1.5, with 2.5 seconds
// of fire left.
void MachineGunController::WeavingEnter() {
    if (!IsShootingEnd()) return;
    _isBlock = true;
    stateTimer = _recharge;
    _screen->UpdateMachineGunCooldownSlider(1.0f, false);
    _audioManager->Play(_config->overheatSound.path, 1.0f);
}

void MachineGunController::WeavingUpdate() {
    // Clamped at zero, so the last step of a cool-down lands exactly on the unlock test below and
    // the gauge never goes negative.
    stateTimer = std::max(stateTimer - DeltaTime(), 0.0f);
    if (stateTimer <= 0.0f) _isBlock = false;
    const float cooled = stateTimer / _recharge;
    _screen->UpdateMachineGunCooldownSlider(cooled, !_isBlock);
    _screen->UpdateMiniGunSlider(cooled);
}

void MachineGunController::WaitingUpdate() {
    // Cooling goes on while another weapon is selected. The call below must come second: it
    // overwrites the cooldown slider that WeavingUpdate() has just set, while the other slider
    // keeps showing the cooling.
    WeavingUpdate();
    _screen->UpdateMachineGunCooldownSlider(0.0f, false);
}

// Fires one volley. A source count of 2.5 gives bullets 0, 1 and 2, and a count of 6 is cut to the
// four points.
void MachineGunController::Shoot() {
    // Subtracting instead of zeroing keeps the average rate steady. With an interval of 0.1 and
    // frames of 0.016 the first volley leaves 0.016 on the timer, and the next one comes six
    // frames later, at 0.112.
    _shootTimer -= _fireRate;
    // Compared as floats, so a fractional count rounds up; never more than there are fire points.
    for (std::size_t i = 0; static_cast<float>(i) < _fireSourcesNumber && i < places.size(); ++i) {
        // A broken bullet template is logged; the volley, the heat and the gauge go on.
        try {
            FireBullet(i);
        } catch (const std::exception& error) {
            engine::Log::Error("MachineGunController on '" + GetGameObject().Path() +
                               "' could not fire: " + error.what());
        }
    }
    // One shake a volley, even a volley of no bullet.
    if (ImpulseController* shakes = _cameraImpulseController.Get())
        shakes->InvokeShake(ImpulseType::MachineGun);
}

// Needs a live camera, which FireBullet() checks first. It is called once per bullet, so the
// bullets of one volley scatter separately.
engine::Vector3 MachineGunController::AimPoint() {
    const engine::Transform& eye = _camera->GetTransform();
    engine::ColliderHit hit;
    if (engine::Physics::Raycast(*this, engine::Ray(eye.Position(), eye.Forward()), hit)) {
        const engine::Vector2 limits = _dronesConfig->MachineGunDeviationLimits;
        const engine::Vector3 offset = _random->InsideUnitSphere();
        // The random offset is at most 1 long and is then scaled by a roll between the two limits:
        // an offset of length 0.8 with a roll of 0.5 moves the aim by 0.4. A ray that hits nothing
        // gets no scatter.
        return hit.point + offset * _random->Range(limits.x, limits.y);
    }
    return eye.Position() + eye.Forward() * MissDistance;
}

void MachineGunController::FireBullet(std::size_t source) {
    engine::GameObject* place = places[source].Get();
    if (place == nullptr || !_camera) return;
    const std::size_t bulletIndex = static_cast<std::size_t>(_bulletId);
    // The range is tested before the element is read, so a bad ID from the catalogue ends in a log
    // entry and not in a read outside the list.
    if (_bulletId < 0 || bulletIndex >= _config->bulletPrefab.size() ||
        !_config->bulletPrefab[bulletIndex].IsSet()) {
        engine::Log::Error("MachineGunController: no bullet template at playerConfig.bulletPrefab[" +
                           std::to_string(_bulletId) + "]");
        return;
    }
    const engine::Vector3 from = place->GetTransform().Position();
    // The bullet flies from its own fire point towards the point under the view's centre, so the
    // paths of a volley converge there. If the two points coincide there is nothing to normalise,
    // and the direction is zero.
    engine::Vector3 direction = AimPoint() - from;
    direction =
        direction.Magnitude() < minimumDirectionLength ? engine::Vector3::zero : direction.Normalized();

    engine::GameObject& made =
        _scope->Instantiate(_config->bulletPrefab[bulletIndex].Factory(), from, engine::Quaternion::identity);
    Projectile* bullet = made.GetComponent<Projectile>();
    if (bullet == nullptr) {
        engine::Log::Error("MachineGunController: the bullet template '" +
                           _config->bulletPrefab[bulletIndex].path + "' has no Projectile");
        return;
    }
    bullet->Setup(Units::Team::Player, direction, *_container, _projectileSpeed, _damage, _explosionRadius);
    if (_gun->bulletAsset.IsSet()) bullet->CustomizeBullet(_gun->bulletAsset.Get());
    const engine::Ref<Projectile> shot(bullet);
    // First() limits this to one report per bullet. The bullet may be gone by the time the report
    // arrives, so it is held by a Ref and the hit's own point stands in for its position.
    bullet->OnDamage().First().Subscribe(GetGameObject(), [this, shot](const HitData& hitData) {
        _onHit.Execute(shot ? shot->GetTransform().Position() : hitData.point);
        _levelEvents->OnPlayerHit().Execute(hitData);
    });
    // The crosshair kick and the shot event come once per bullet and only after a successful
    // launch, unlike the camera shake, which Shoot() gives once per volley.
    if (_screen->aimPanel) _screen->aimPanel->Impulse();
    _onShoot.Execute();
}

}  // namespace Game::Scripts::Drone
