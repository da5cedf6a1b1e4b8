#pragma once

// Drives a unit's animator: locomotion speed and a smoothly blended style, the shooting pose (which the
// weapon follows), the work and patrol states, the weapon's visibility, and the ragdoll that replaces
// the animation at death.

#include <vector>

#include "battlefield/units/UnitTypes.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class ParticleSystem;
class Random;
class Rigidbody;
}  // namespace engine

namespace Game::Scripts::Units {

class IKController;
class ShootingController;

class UnitAnimationController final : public engine::Component {
public:
    // The parameter ids of the names the content's animator controller must define.
    static constexpr int Speed = engine::HashParameterName("Speed");
    static constexpr int Seed = engine::HashParameterName("Seed");
    static constexpr int Shoot = engine::HashParameterName("Shoot");
    // Seconds of scaled time a change of style takes.
    static constexpr float SeedBlendDuration = 0.3f;

    static void DescribeFields(engine::FieldTable<UnitAnimationController>& t);

    void Construct(engine::Animator& animator, std::vector<engine::Rigidbody*> ragdoll,
                   ShootingController& shootingController, engine::Random& random);

    // "Speed" = speed; "Seed" blends to the style over SeedBlendDuration (at once when already there),
    // a running blend going on from the value it reached.
    void PlayAnimation(float speed, AnimationSeed animationSeed);
    // "Shoot", the weapon's CanShoot and its rifle pose.
    void Shooting(bool b);
    void Work(bool state);
    void Patrol(bool state);
    void HideWeapon();
    void ShowWeapon();
    // Animator off, the ragdoll's bodies dynamic with their colliders on; isForce (a rocket kill) throws
    // every body upwards.
    void Death(bool isForce);

    // The style value last written to "Seed".
    float CurrentSeed() const { return _seed; }

    engine::ParticleSystem* DeathEffect() const { return deathEffect.Get(); }
    void SetDeathEffect(engine::ParticleSystem* effect) { deathEffect = engine::Ref(effect); }
    engine::GameObject* Gun() const { return gun.Get(); }
    void SetGun(engine::GameObject* object) { gun = engine::Ref(object); }
    IKController* IK() const { return _ikController.Get(); }
    void SetIK(IKController* controller) { _ikController = engine::Ref(controller); }

protected:
    void Start() override;

private:
    engine::Animator& RequireAnimator() const;
    // The collider stored at start for body i, else the one on its object now.
    engine::Collider* RagdollCollider(std::size_t i) const;

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Rigidbody>> _ragdoll;
    engine::Ref<ShootingController> _shootingController;
    engine::Random* _random = nullptr;
    engine::Ref<engine::ParticleSystem> deathEffect;
    engine::Ref<engine::GameObject> gun;
    engine::Ref<IKController> _ikController;
    std::vector<engine::Ref<engine::Collider>> _ragdollColliders;
    float _seed = 0.0f;
    engine::TweenHandle _seedTween;
};

}  // namespace Game::Scripts::Units
