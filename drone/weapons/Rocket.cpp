/*
 * Flies a rocket towards a target or along a fixed direction and explodes it on contact or at
 * ground height. A Setup() call gives it its course, and StartWithDelay() can then hold it still
 * before it sets off. While it is active, Update() steers through Fly() and tests the height;
 * OnTriggerEnter() handles contacts. Both lead to Boom(), which damages the surroundings, reports
 * the result and destroys the object, with _isDead making sure this happens once.
 */
#include "drone/weapons/Rocket.h"

#include <exception>
#include <string>
#include <vector>

#include "battlefield/buildings/BuildingController.h"
#include "battlefield/units/IDamageble.h"
#include "battlefield/units/UnitDetector.h"
#include "drone/projectile/AreaDamage.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/ReactiveAll.h"
#include "engine/routine/RoutineAll.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/configs/EffectsConfig.h"

namespace Game::Scripts::Drone {

namespace {

// Below this length a direction has no facing.
constexpr float shortestFacing = 1e-5f;

}  // namespace

void Rocket::DescribeFields(engine::FieldTable<Rocket>& t) {
    t.Field("rb", &Rocket::rb)
        .Field("detector", &Rocket::_detector)
        .Field("effectRoot", &Rocket::effectRoot)
        .Field("rocketViewRoot", &Rocket::rocketViewRoot);
}

void Rocket::Construct(const Configs::EffectsConfig& effectsConfig, engine::Layers& layers) {
    _effectsConfig = &effectsConfig;
    _layers = &layers;
}

// Authored references are kept and only gaps are filled. Setup() configures the detector, so it
// should come after this.
void Rocket::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!_detector) _detector = GetGameObject().GetComponentInChildren<Units::UnitDetector>(true);
}

void Rocket::Setup(Units::Team team, engine::Vector3 dir, Units::IDamageble* target,
                   Infrastructure::ILevelUnitsContainer& container, float speed, float radius, float damage,
                   engine::Vector3 offset) {
    if (Units::UnitDetector* detector = _detector.Get()) {
        detector->Construct(container);
        detector->UpdateRadius(radius);
    } else {
        engine::Log::Error("Rocket on '" + GetGameObject().Path() +
                           "' has no UnitDetector: it damages nothing");
    }
    _direction = dir;
    _currentTeam = team;
    _damage = damage;
    _speed = speed;
    _offset = offset;
    _target = target;
    // The Ref is kept beside the raw target pointer to notice a target object that is destroyed
    // without announcing its death.
    _targetObject = {};
    // With no target the rocket counts its target as dead from the start, which makes Fly() keep
    // to the given direction.
    _isTargetDead = target == nullptr;
    if (target == nullptr) return;
    _targetObject = target->CharacterTransform().GetGameObject();
    target->OnDeath().First().Subscribe(GetGameObject(), [this] { _isTargetDead = true; });
}

// Sets only the side and the course; StartWithDelay() supplies the speed, the radius and the
// damage.
void Rocket::Setup(Units::Team team, engine::Vector3 dir) {
    _isTargetDead = true;
    _target = nullptr;
    _targetObject = {};
    _direction = dir;
    _currentTeam = team;
}

void Rocket::StartWithDelay(float time, float speed, float radius) {
    _speed = speed;
    if (Units::UnitDetector* detector = _detector.Get()) detector->UpdateRadius(radius);
    _damage = DelayedStartDamage;
    engine::StartRoutine(*this, DelayedStart(time));
}

// Holds the rocket for the given time plus TurnPauseSeconds. Being inactive stops Fly() and the
// height test, but a contact can still explode it.
engine::Routine Rocket::DelayedStart(float time) {
    const engine::Vector3 remembered = _direction;
    _isActive = false;
    // Fly() does not run during the hold, so without this the body would keep drifting at its last
    // velocity.
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(engine::Vector3::zero);
    engine::Transform& transform = GetTransform();
    // Levels the rocket and keeps only its heading: (-40, 120, 0) becomes (0, 120, 0).
    transform.SetEulerAngles({0.0f, transform.EulerAngles().y, 0.0f});
    co_await engine::WaitForSeconds{time};
    if (remembered.Magnitude() >= shortestFacing) {
        engine::Tween::Rotate(transform, engine::Quaternion::LookRotation(remembered).EulerAngles(),
                              TurnSeconds);
    }
    co_await engine::WaitForSeconds{TurnPauseSeconds};
    _isActive = true;
}

// Changes of course during the hold are dropped, not stored for later.
void Rocket::UpdateVelocityDirection(engine::Vector3 dir) {
    if (_isActive) _direction = dir;
}

void Rocket::UpdateView(const engine::TemplateHandle& view, Configs::EffectType explosionType) {
    // Stored before the template is checked, so a rocket without a view still explodes with the
    // right effect.
    _hitExplosionType = explosionType;
    if (!view.IsSet()) {
        engine::Log::Error("Rocket on '" + GetGameObject().Path() + "': no view template; it flies unseen");
        return;
    }
    engine::GameObject* root = rocketViewRoot.Get();
    engine::GameObject& made =
        engine::Instantiate(view.Factory(), root ? root->GetTransform() : GetTransform());
    made.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

// Hands out the raw pointer only while the target's object exists and no death has been seen.
Units::IDamageble* Rocket::Target() const {
    return _isTargetDead || !_targetObject ? nullptr : _target;
}

void Rocket::Start() {
    ShowEffect(Configs::EffectType::RocketIdle, true);
}

void Rocket::Update() {
    if (!_isActive) return;
    Fly();
    if (GetTransform().Position().y <= 0.0f && !_isDead) Boom();
}

void Rocket::Fly() {
    // Has to come before the target is used below, since the raw pointer must not be followed once
    // its object is gone. The flag then stays set and the rocket flies on along its last
    // direction.
    if (!_isTargetDead && !_targetObject) _isTargetDead = true;
    if (!_isTargetDead) {
        const engine::Vector3 toTarget =
            _target->CharacterTransform().Position() + _offset - GetTransform().Position();
        // On the aim point itself the rocket keeps its last direction rather than stopping dead.
        if (toTarget.Magnitude() >= shortestFacing) _direction = toTarget.Normalized();
    }
    // A homing direction has length 1: from (0, 10, 0) to a target at (0, 0, 10) with no offset it
    // is (0, -0.707, 0.707), which at speed 20 gives (0, -14.1, 14.1). A direction passed to
    // Setup() is used as it is, so its length scales the speed.
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(_direction * _speed);
    if (_direction.Magnitude() >= shortestFacing) {
        GetTransform().SetRotation(engine::Quaternion::LookRotation(_direction));
    }
}

// Only the building layer gets a team test; a contact on another layer explodes the rocket
// whichever side it belongs to. The building is looked for on the collider's own object.
void Rocket::OnTriggerEnter(engine::Collider& other) {
    if (_isDead) return;
    const engine::GameObject& object = other.GetGameObject();
    if (_layers != nullptr && object.Layer() == _layers->NameToLayer(BuildingLayerName)) {
        const auto* building = object.GetComponent<Building::BuildingController>();
        // The player's own buildings, and building-layer colliders that are no building, let it through.
        if (building == nullptr || building->Team() == Units::Team::Player) return;
    }
    Boom();
}

void Rocket::Boom() {
    if (_isDead) return;
    // Set first: a hit that ends in another contact or height test must not explode it twice.
    _isDead = true;
    const engine::Vector3 position = GetTransform().Position();
    // Damage is dealt before the kills are counted, so IsDead() below already reflects this blast:
    // three targets hit and one of them dead reports 3 and 1. A blast that reaches nobody is still
    // reported, with zeros.
    const std::vector<Units::IDamageble*> targets = DamageDetectedTargets(
        _detector.Get(), _currentTeam, position, _damage, true, *this, "Rocket", "rocket");
    ShowEffect(_hitExplosionType, false);
    HitData hit;
    hit.NumberOfTargets = static_cast<int>(targets.size());
    for (Units::IDamageble* target : targets) {
        if (target->IsDead()) ++hit.NumberOfKilled;
    }
    hit.point = position;
    _onHit.Execute(hit);
    // Comes last, because the effect and the hit handlers above still run on this rocket.
    engine::Destroy(GetGameObject());
}

// An effect under the effect root travels with the rocket. The explosion is placed in the world
// instead, as a child would go when Boom() destroys the rocket. A missing effect is only logged,
// so the blast itself still completes.
void Rocket::ShowEffect(Configs::EffectType type, bool underEffectRoot) {
    const engine::ParticleEffectHandle* effect =
        _effectsConfig != nullptr ? _effectsConfig->GetActualEffect(type) : nullptr;
    if (effect == nullptr || !effect->IsSet()) {
        engine::Log::Error("Rocket on '" + GetGameObject().Path() + "': the effects configuration has no " +
                           std::string(engine::NameOfEnum(type)) + " effect");
        return;
    }
    if (underEffectRoot) {
        engine::GameObject* root = effectRoot.Get();
        engine::Instantiate(effect->Factory(), root ? root->GetTransform() : GetTransform());
        return;
    }
    engine::Instantiate(GetServices(), effect->Factory(), GetTransform().Position(),
                        engine::Quaternion::identity);
}

}  // namespace Game::Scripts::Drone
