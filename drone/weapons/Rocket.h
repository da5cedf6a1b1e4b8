#pragma once

// The flying rocket. A salvo rocket homes on its target (plus a fixed offset) at constant speed until
// the target dies, then flies straight on; the special rocket flies straight and is steered from
// outside. It explodes once, at its first qualifying trigger contact or on coming down to height 0:
// every live, active damageable object of the other sides within its detector's radius is damaged,
// the explosion effect shows, one HitData is reported and the rocket destroys itself.

#include "battlefield/units/UnitTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/routine/Routine.h"
#include "foundation/configs/ConfigTypes.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/shared/HitData.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class ILevelUnitsContainer;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Units {
class IDamageble;
class UnitDetector;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Drone {

class Rocket final : public engine::Component, public engine::ITriggerListener {
public:
    // The layer whose colliders count only when they are a building of another side than Player.
    static constexpr const char* BuildingLayerName = "Building";
    // What StartWithDelay deals to each target.
    static constexpr float DelayedStartDamage = 100.0f;
    // After the held time: the turn towards the flight direction, then the pause before it flies.
    static constexpr float TurnSeconds = 0.2f;
    static constexpr float TurnPauseSeconds = 0.3f;

    static void DescribeFields(engine::FieldTable<Rocket>& t);

    Rocket() : Component(engine::Phase::Update) {}

    void Construct(const Configs::EffectsConfig& effectsConfig, engine::Layers& layers);

    // Homing form, called by the launcher before the rocket's first frame. With no target (null) the
    // rocket flies straight along `dir`, as after its target's death.
    void Setup(Units::Team team, engine::Vector3 dir, Units::IDamageble* target,
               Infrastructure::ILevelUnitsContainer& container, float speed, float radius, float damage,
               engine::Vector3 offset);
    // Straight form: no target; speed, radius and damage come from StartWithDelay.
    void Setup(Units::Team team, engine::Vector3 dir);
    // Holds the rocket level for `time` seconds of scaled time, turns it towards its direction, then
    // lets it fly; deals DelayedStartDamage.
    void StartWithDelay(float time, float speed, float radius);
    // Steering: taken only while the rocket flies (not while a delayed start holds it).
    void UpdateVelocityDirection(engine::Vector3 dir);
    // The rocket's model under rocketViewRoot, turned to lie along the flight, and its explosion kind.
    void UpdateView(const engine::TemplateHandle& view, Configs::EffectType explosionType);
    // The explosion; a second call does nothing.
    void Boom();

    // Raised once, at the explosion, before the object goes.
    engine::ReactiveCommand<HitData>& OnHit() { return _onHit; }

    void OnTriggerEnter(engine::Collider& other) override;

    bool IsDead() const { return _isDead; }
    bool IsActive() const { return _isActive; }
    bool IsTargetDead() const { return _isTargetDead; }
    engine::Vector3 Direction() const { return _direction; }
    float Speed() const { return _speed; }
    float Damage() const { return _damage; }
    engine::Vector3 Offset() const { return _offset; }
    Units::Team CurrentTeam() const { return _currentTeam; }
    // The homing target; null when there is none or it died.
    Units::IDamageble* Target() const;

    // Authored with the template.
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::GameObject> effectRoot;
    engine::Ref<engine::GameObject> rocketViewRoot;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DelayedStart(float time);
    void Fly();
    void ShowEffect(Configs::EffectType type, bool underEffectRoot);

    engine::ReactiveCommand<HitData> _onHit;
    const Configs::EffectsConfig* _effectsConfig = nullptr;
    engine::Layers* _layers = nullptr;
    engine::Ref<Units::UnitDetector> _detector;
    Units::IDamageble* _target = nullptr;
    // The target's object: a target destroyed without a death event counts as dead, never dangles.
    engine::Ref<engine::GameObject> _targetObject;
    engine::Vector3 _direction;
    engine::Vector3 _offset;
    Units::Team _currentTeam = Units::Team::Player;
    Configs::EffectType _hitExplosionType = Configs::EffectType::RocketExplosion;
    float _speed = 0.0f;
    float _damage = 0.0f;
    bool _isDead = false;
    bool _isTargetDead = false;
    bool _isActive = true;
};

}  // namespace Game::Scripts::Drone
