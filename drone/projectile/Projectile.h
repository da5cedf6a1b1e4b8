#pragma once

// The bullet: it flies straight at constant speed and, at its first qualifying contact, damages every
// live, active damageable object of the other sides within its detector's radius, reports the outcome
// once as a HitData, shows its hit effect and destroys itself. It passes through the player's own
// buildings and through "Building"-layer colliders that are no building. One that meets nothing is
// removed after Lifetime seconds.

#include "battlefield/units/UnitTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/shared/HitData.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class ILevelUnitsContainer;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Units {
class UnitDetector;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Drone {

struct BulletCustomizerAsset;

class Projectile final : public engine::Component, public engine::ITriggerListener {
public:
    // Seconds of scaled time a bullet that meets nothing flies before it is removed.
    static constexpr float Lifetime = 10.0f;
    // The layer whose colliders count only when they are a building of another side than Player.
    static constexpr const char* BuildingLayerName = "Building";

    static void DescribeFields(engine::FieldTable<Projectile>& t);

    Projectile() : Component(engine::Phase::Update) {}

    void Construct(engine::Layers& layers);

    // Called by the shooter right after making the bullet, before its first frame; `dir` is unit length.
    void Setup(Units::Team team, engine::Vector3 dir, Infrastructure::ILevelUnitsContainer& container,
               float projectileSpeed, float damage, float explosionRadius);
    // The trail's local scale and start colour.
    void CustomizeBullet(const BulletCustomizerAsset& asset);

    // Raised once, at the impact, before the hit effect is made.
    engine::ReactiveCommand<HitData>& OnDamage() { return _onDamage; }

    void OnTriggerEnter(engine::Collider& other) override;

    bool IsDead() const { return _isDead; }
    engine::Vector3 Direction() const { return _direction; }
    Units::Team CurrentTeam() const { return _currentTeam; }
    float Damage() const { return _damage; }

    engine::Ref<engine::Rigidbody> rb;
    float speed = 0.0f;
    engine::ParticleEffectHandle OnHitEffect;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Effect(engine::Collider& other);
    void HitEffect(engine::Collider& other, engine::Vector3 position);

    engine::ReactiveCommand<HitData> _onDamage;
    engine::Layers* _layers = nullptr;
    engine::Ref<Units::UnitDetector> _detector;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Vector3 _direction;
    Units::Team _currentTeam = Units::Team::Player;
    float _damage = 0.0f;
    float _age = 0.0f;
    bool _isDead = false;
};

}  // namespace Game::Scripts::Drone
