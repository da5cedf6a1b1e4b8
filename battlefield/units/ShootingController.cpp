/*
 * Deals hit-scan damage and plays muzzle bursts for one weapon. Shoot asks the detector for the
 * current target of the side given to Setup, and ShootAt hits that target before handing the
 * shot's direction to the effect controller. Bursts run apart from this: Start copies the burst
 * list into a queue, ShootInPlayer plays the queue in rotation, and Update keeps the bursts turned
 * to the camera. CanShoot gates both ways of firing. Construct must come before the first Shoot,
 * since a missing detector or effect controller ends in a logged failure.
 */
#include "battlefield/units/ShootingController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "battlefield/units/IDamageble.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/visual/ParticleSystem.h"

namespace Game::Scripts::Units {

namespace {

// Below this length a direction has no facing.
constexpr float minimumAimLength = 1e-5f;

}  // namespace

void ShootingController::DescribeFields(engine::FieldTable<ShootingController>& t) {
    t.Property("riffle", &ShootingController::Riffle, &ShootingController::SetRiffle)
        .Field("shootRifflePosition", &ShootingController::shootRifflePosition)
        .Field("shootRiffleEuler", &ShootingController::shootRiffleEuler)
        .Field("defaultRifflePosition", &ShootingController::defaultRifflePosition)
        .Field("defaultRiffleEuler", &ShootingController::defaultRiffleEuler)
        .Field("CanShoot", &ShootingController::CanShoot)
        .Property("playerShootSystems", &ShootingController::PlayerShootSystems,
                  &ShootingController::SetPlayerShootSystems)
        .Method("Shoot", &ShootingController::Shoot)
        .Method("ShootInPlayer", &ShootingController::ShootInPlayer);
}

ShootingController::ShootingController() : Component(engine::Phase::Update) {}

void ShootingController::Construct(engine::Camera& camera, UnitDetector& detector,
                                   UnitEffectController& effectController) {
    _camera = engine::Ref(&camera);
    _detector = engine::Ref(&detector);
    _effectController = engine::Ref(&effectController);
}

// Until this is called a shot looks for Team::Enemies and deals 0 damage, the members' initial
// values.
void ShootingController::Setup(Team team, float dmg) {
    _targetTeam = team;
    _damage = dmg;
}

engine::Transform* ShootingController::Riffle() const {
    return riffle ? &riffle->GetTransform() : nullptr;
}

// The game object is stored, not its transform; null empties the reference, after which
// RiffleState and both Save methods do nothing.
void ShootingController::SetRiffle(engine::Transform* transform) {
    riffle = engine::Ref(transform != nullptr ? &transform->GetGameObject() : nullptr);
}

// Copied once: a list set after Start is turned by Update but is not what ShootInPlayer plays, so
// set the bursts before Start.
void ShootingController::Start() {
    for (const engine::Ref<engine::ParticleSystem>& system : playerShootSystems) {
        _queue.push_back(system);
    }
}

void ShootingController::Update() {
    // Only an enemy's weapon has bursts to turn.
    if (playerShootSystems.empty() || !_camera) {
        return;
    }
    const engine::Vector3 toCamera = _camera->GetTransform().Position() - GetTransform().Position();
    if (toCamera.Magnitude() < minimumAimLength) {
        return;
    }
    // One rotation, measured from the weapon and not from each burst, serves the whole list.
    const engine::Quaternion facing = engine::Quaternion::LookRotation(toCamera);
    for (const engine::Ref<engine::ParticleSystem>& system : playerShootSystems) {
        if (!system) {
            continue;
        }
        // Facing already: a write would only mark the effect and everything below it as moved.
        engine::Transform& burst = system->GetTransform();
        if (burst.Rotation() != facing) {
            burst.SetRotation(facing);
        }
    }
}

void ShootingController::Shoot() {
    if (!CanShoot) {
        return;
    }
    try {
        // The throw ends in the catch below, so a missing detector costs a log line and does not
        // reach the caller.
        if (!_detector) {
            throw std::logic_error("no detector");
        }
        IDamageble* target = _detector->CurrentDamageTarget(_targetTeam);
        // Having no target is normal: nothing is logged and no effect plays.
        if (target == nullptr) {
            return;
        }
        ShootAt(*target);
    } catch (const std::exception& failure) {
        engine::Log::Error("ShootingController.Shoot failed on '" + GetGameObject().Path() +
                           "': " + failure.what());
    }
}

void ShootingController::ShootAt(IDamageble& target) {
    const engine::Vector3 weaponPosition = GetTransform().Position();
    // The hit comes first, so the damage stands even if the effect part below fails.
    target.GetDamage(weaponPosition, _damage, false);
    // The target may have died from the hit; its object lives until the end of the frame.
    const engine::Vector3 direction = target.CharacterTransform().Position() - weaponPosition;
    if (!_effectController) {
        throw std::logic_error("no effect controller");
    }
    // Not normalised: the vector's length is the distance from weapon to target.
    _effectController->FireEffect(direction);
}

void ShootingController::ShootInPlayer() {
    if (!CanShoot) {
        return;
    }
    try {
        if (_queue.empty()) {
            throw std::logic_error("no burst effect is queued");
        }
        // Front goes to back: with A, B, C queued, this call plays A and leaves B, C, A. The
        // rotation happens before the check, so a destroyed effect costs one logged call and the
        // next call moves on to its neighbour.
        engine::Ref<engine::ParticleSystem> burst = _queue.front();
        _queue.pop_front();
        _queue.push_back(burst);
        if (!burst) {
            throw std::logic_error("a burst effect is gone");
        }
        burst->Play();
    } catch (const std::exception& failure) {
        engine::Log::Error("ShootingController.ShootInPlayer failed on '" + GetGameObject().Path() +
                           "': " + failure.what());
    }
}

void ShootingController::RiffleState(bool state) {
    engine::Transform* rifle = Riffle();
    if (rifle == nullptr) {
        return;
    }
    rifle->SetLocalPosition(state ? shootRifflePosition : defaultRifflePosition);
    rifle->SetLocalEulerAngles(state ? shootRiffleEuler : defaultRiffleEuler);
}

void ShootingController::SaveShootingPosition() {
    if (engine::Transform* rifle = Riffle()) {
        shootRifflePosition = rifle->LocalPosition();
        shootRiffleEuler = rifle->LocalEulerAngles();
    }
}

void ShootingController::SaveDefaultPosition() {
    if (engine::Transform* rifle = Riffle()) {
        defaultRifflePosition = rifle->LocalPosition();
        defaultRiffleEuler = rifle->LocalEulerAngles();
    }
}

}  // namespace Game::Scripts::Units
