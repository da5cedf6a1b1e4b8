/*
 * Turns a unit's state changes into animator parameters and states, and hands the body over to
 * physics at death. Construct supplies the animator, ragdoll bodies, weapon and random generator;
 * Start then holds the ragdoll still and ties the weapon's shot to an animation event.
 * PlayAnimation and its tween share _seed, the style value reached so far. Death reverses what
 * Start did to the ragdoll and switches the animator off.
 */
#include "battlefield/animation/UnitAnimationController.h"

#include <stdexcept>
#include <string>

#include "battlefield/animation/IKController.h"
#include "battlefield/units/ShootingController.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fields/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/visual/ParticleSystem.h"

namespace Game::Scripts::Units {

namespace {

constexpr const char* workState = "Work";
constexpr const char* patrolState = "Patrol";
constexpr const char* movementState = "Movement";
// The animation event of the shooting clip that fires the weapon.
constexpr const char* shootEvent = "Shoot";

// A rocket kill throws every body up and out; every death gives the first body a nudge.
constexpr float rocketPush = 15.0f;
constexpr float rocketLift = 2.0f;
constexpr float collapsePush = 2.0f;

}  // namespace

void UnitAnimationController::DescribeFields(engine::FieldTable<UnitAnimationController>& t) {
    t.Property("deathEffect", &UnitAnimationController::DeathEffect, &UnitAnimationController::SetDeathEffect)
        .Property("gun", &UnitAnimationController::Gun, &UnitAnimationController::SetGun)
        .Property("_ikController", &UnitAnimationController::IK, &UnitAnimationController::SetIK);
}

void UnitAnimationController::Construct(engine::Animator& animator, std::vector<engine::Rigidbody*> ragdoll,
                                        ShootingController& shootingController, engine::Random& random) {
    _animator = engine::Ref(&animator);
    // Cleared first, so a repeated call replaces the bodies instead of adding to them.
    _ragdoll.clear();
    for (engine::Rigidbody* body : ragdoll) {
        _ragdoll.push_back(engine::Ref(body));
    }
    _shootingController = engine::Ref(&shootingController);
    _random = &random;
}

engine::Animator& UnitAnimationController::RequireAnimator() const {
    if (!_animator) {
        throw std::logic_error("UnitAnimationController on '" + GetGameObject().Path() + "' has no animator");
    }
    return *_animator;
}

void UnitAnimationController::Start() {
    _ragdollColliders.clear();
    for (const engine::Ref<engine::Rigidbody>& body : _ragdoll) {
        engine::Collider* collider = body ? body->GetComponent<engine::Collider>() : nullptr;
        // A null entry is stored too, for a missing body or collider, so that index i means the
        // same body in _ragdollColliders and _ragdoll.
        _ragdollColliders.push_back(engine::Ref(collider));
        if (collider != nullptr) {
            collider->SetEnabled(false);
        }
        if (body) {
            // Kinematic bodies aren't moved by forces, so the animation alone poses the unit until
            // Death.
            body->SetIsKinematic(true);
        }
    }
    if (_animator) {
        // The shot comes from the clip's event and not from Shooting, so it falls on the right
        // moment of the animation. The weapon is tested when the event arrives, as it may be gone
        // by then.
        _animator->RegisterAnimationEvent(*this, shootEvent, [this] {
            if (_shootingController) {
                _shootingController->Shoot();
            }
        });
    }
}

engine::Collider* UnitAnimationController::RagdollCollider(std::size_t i) const {
    if (i < _ragdollColliders.size()) {
        return _ragdollColliders[i].Get();
    }
    // Reached when Start hasn't filled the list yet, so a unit that dies before its start still
    // gets its colliders. The index must be below _ragdoll.size().
    return _ragdoll[i] ? _ragdoll[i]->GetComponent<engine::Collider>() : nullptr;
}

void UnitAnimationController::PlayAnimation(float speed, AnimationSeed animationSeed) {
    engine::Animator& animator = RequireAnimator();
    const float target = static_cast<float>(animationSeed);
    // Exact comparison works here because a finished blend stores the target itself in _seed, not
    // a rounded last step.
    if (target == _seed) {
        animator.SetFloat(Seed, target);
        animator.SetFloat(Speed, speed);
        return;
    }
    // The old tween must go first, or two tweens would write _seed in turn. A blend from 0 to 1
    // stopped at 0.4 leaves _seed at 0.4, and the next one starts there and again takes the full
    // 0.3 seconds.
    _seedTween.Kill();
    engine::Ref<engine::Animator> blended = _animator;
    _seedTween = engine::Tween::Value(_seed, target, SeedBlendDuration,
                                      [this, blended, speed](float value) {
                                          if (!blended) {
                                              return;
                                          }
                                          blended->SetFloat(Seed, value);
                                          // Only the style is blended; the speed takes its new
                                          // value in full from the first step.
                                          blended->SetFloat(Speed, speed);
                                          _seed = value;
                                      })
                     .SetTarget(engine::TweenTarget(*this))
                     .OnComplete([this, blended, target, speed] {
                         // Written even if the animator is gone, so CurrentSeed still ends on the
                         // requested style.
                         _seed = target;
                         if (blended) {
                             blended->SetFloat(Seed, target);
                             blended->SetFloat(Speed, speed);
                         }
                     });
}

void UnitAnimationController::Shooting(bool b) {
    // Throws without an animator before the weapon is touched, so pose and weapon don't drift
    // apart.
    RequireAnimator().SetBool(Shoot, b);
    if (_shootingController) {
        _shootingController->CanShoot = b;
        _shootingController->RiffleState(b);
    }
}

void UnitAnimationController::Work(bool state) {
    // Played by state name, not through a parameter. False goes to the movement state, the same
    // one Patrol(false) returns to, whatever was playing before.
    RequireAnimator().Play(state ? workState : movementState);
}

void UnitAnimationController::Patrol(bool state) {
    RequireAnimator().Play(state ? patrolState : movementState);
}

void UnitAnimationController::HideWeapon() {
    if (gun) {
        gun->SetActive(false);
    }
    // The IK is switched together with the gun, and ShowWeapon restores both. Either may be absent
    // without affecting the other.
    if (_ikController) {
        _ikController->ikActive = false;
    }
}

void UnitAnimationController::ShowWeapon() {
    if (gun) {
        gun->SetActive(true);
    }
    if (_ikController) {
        _ikController->ikActive = true;
    }
}

void UnitAnimationController::Death(bool isForce) {
    engine::Random* random = _random;
    // Checked before anything changes, so a throw doesn't leave the unit half turned into a
    // ragdoll.
    if (random == nullptr) {
        throw std::logic_error("UnitAnimationController on '" + GetGameObject().Path() +
                               "' has no random generator");
    }
    if (_animator) {
        // Off before the bodies are released, so that the animation stops posing what physics is
        // about to move.
        _animator->SetEnabled(false);
    }
    for (std::size_t i = 0; i < _ragdoll.size(); ++i) {
        engine::Rigidbody* body = _ragdoll[i].Get();
        if (body == nullptr) {
            continue;
        }
        // Old motion is cleared so that the pushes below start from rest.
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
        if (engine::Collider* collider = RagdollCollider(i)) {
            collider->SetEnabled(true);
        }
        body->SetIsKinematic(false);
        if (isForce) {
            // The random vector has a length of at most 1, so adding a lift of 2 keeps the upward
            // part between 1 and 3. Times 15, that is 15 to 45 upwards and at most 15 sideways.
            // VelocityChange applies it regardless of mass, so light and heavy parts fly alike.
            const engine::Vector3 push =
                (random->InsideUnitSphere() + engine::Vector3::up * rocketLift) * rocketPush;
            body->AddForce(push, engine::ForceMode::VelocityChange);
        }
    }
    // Comes on top of the rocket push when there is one; at most 2 in a random direction, enough
    // to vary an ordinary collapse.
    if (!_ragdoll.empty() && _ragdoll.front()) {
        _ragdoll.front()->AddForce(random->InsideUnitSphere() * collapsePush,
                                   engine::ForceMode::VelocityChange);
    }
    if (deathEffect) {
        deathEffect->Play();
    }
    if (gun) {
        gun->SetActive(false);
    }
}

}  // namespace Game::Scripts::Units
