/*
 * Flies a bullet along a fixed direction until a trigger contact makes it deal area damage or its
 * age runs out. Awake fills the references the content left unset, Setup supplies direction,
 * speed, damage and radius, Start turns the object to face its flight and Update drives it. Both
 * endings set the dead flag before asking for destruction, so a contact that still arrives does
 * nothing.
 */
#include "drone/projectile/Projectile.h"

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
#include "engine/fields/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/visual/ParticleSystem.h"
#include "foundation/shared/BulletCustomizerAsset.h"

namespace Game::Scripts::Drone {

namespace {

// Below this length a direction has no facing.
constexpr float minimumDirectionLength = 1e-5f;

}  // namespace

void Projectile::DescribeFields(engine::FieldTable<Projectile>& t) {
    t.Field("rb", &Projectile::rb)
        .Field("speed", &Projectile::speed)
        .Field("OnHitEffect", &Projectile::OnHitEffect)
        .Field("detector", &Projectile::_detector)
        .Field("particleSystem", &Projectile::_particleSystem);
}

void Projectile::Construct(engine::Layers& layers) {
    _layers = &layers;
}

void Projectile::Awake() {
    // References set in the content win; a search is made just for the empty ones.
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!_detector) _detector = GetGameObject().GetComponentInChildren<Units::UnitDetector>(true);
    if (!_particleSystem)
        _particleSystem = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void Projectile::Setup(Units::Team team, engine::Vector3 dir, Infrastructure::ILevelUnitsContainer& container,
                       float projectileSpeed, float damage, float explosionRadius) {
    _direction = dir;
    _currentTeam = team;
    speed = projectileSpeed;
    _damage = damage;
    // Relies on the detector that Awake looks for, so Awake must have run. Without one the bullet
    // still flies and hits, but its target list stays empty.
    if (Units::UnitDetector* detector = _detector.Get()) {
        detector->Construct(container);
        detector->UpdateRadius(explosionRadius);
    } else {
        engine::Log::Error("Projectile on '" + GetGameObject().Path() +
                           "' has no UnitDetector: it damages nothing");
    }
}

void Projectile::CustomizeBullet(const BulletCustomizerAsset& asset) {
    engine::ParticleSystem* trail = _particleSystem.Get();
    if (trail == nullptr) {
        engine::Log::Warning("Projectile on '" + GetGameObject().Path() +
                             "' has no particle system to customise");
        return;
    }
    trail->GetTransform().SetLocalScale(asset.scale);
    trail->SetStartColor(asset.Color);
}

void Projectile::Start() {
    // A direction too short to face anywhere leaves the rotation as the bullet was made.
    if (_direction.Magnitude() >= minimumDirectionLength) {
        GetTransform().LookAt(GetTransform().Position() + _direction);
    }
}

void Projectile::Update() {
    // Written anew each frame, so an outside push on the body does not last. A unit direction and
    // a speed of 40 give 40 units a second.
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(_direction * speed);
    _age += DeltaTime();
    // Sky fire would otherwise pile up bodies and subscriptions until the scene goes.
    if (_age >= Lifetime && !_isDead) {
        _isDead = true;
        engine::Destroy(GetGameObject());
    }
}

void Projectile::OnTriggerEnter(engine::Collider& other) {
    // Touching several colliders at once spends the bullet on the first that qualifies.
    if (_isDead) return;
    const engine::GameObject& object = other.GetGameObject();
    // Colliders on other layers skip this test and count as a hit straight away.
    if (_layers != nullptr && object.Layer() == _layers->NameToLayer(BuildingLayerName)) {
        const auto* building = object.GetComponent<Building::BuildingController>();
        // The player's own buildings, and building-layer colliders that are no building, let it through.
        if (building == nullptr || building->Team() == Units::Team::Player) return;
    }
    Effect(other);
}

void Projectile::Effect(engine::Collider& other) {
    const engine::Vector3 position = GetTransform().Position();
    // Damage comes before the counting below, because IsDead has to show the result of this hit.
    // Three targets found with one dead afterwards give NumberOfTargets 3 and NumberOfKilled 1.
    const std::vector<Units::IDamageble*> targets = DamageDetectedTargets(
        _detector.Get(), _currentTeam, position, _damage, false, *this, "Projectile", "bullet");
    // Set before the command runs, so a subscriber that reads IsDead sees a spent bullet.
    _isDead = true;
    HitData hit;
    hit.NumberOfTargets = static_cast<int>(targets.size());
    for (Units::IDamageble* target : targets) {
        if (target->IsDead()) ++hit.NumberOfKilled;
    }
    hit.point = position;
    _onDamage.Execute(hit);
    HitEffect(other, position);
    engine::Destroy(GetGameObject());
}

// Places the effect as far beyond the collider's closest point as the bullet is in front of it:
// with the bullet at x = 1 and the closest point at x = 3, it appears at x = 5 facing +x. With the
// bullet inside the collider, both points coincide and the effect appears at the bullet.
void Projectile::HitEffect(engine::Collider& other, engine::Vector3 position) {
    if (!OnHitEffect.IsSet()) return;
    const engine::Vector3 closest = other.ClosestPoint(position);
    engine::Vector3 facing = closest - position;
    // Inside the collider the closest point is the position itself: look back the way the bullet came.
    if (facing.Magnitude() < minimumDirectionLength) facing = -_direction;
    // The second length check covers a bullet whose direction is zero too: a look rotation needs a
    // direction, so identity stands in.
    const engine::Quaternion rotation = facing.Magnitude() >= minimumDirectionLength
                                            ? engine::Quaternion::LookRotation(facing)
                                            : engine::Quaternion::identity;
    engine::Instantiate(GetServices(), OnHitEffect.Factory(), closest + (closest - position), rotation);
}

}  // namespace Game::Scripts::Drone
