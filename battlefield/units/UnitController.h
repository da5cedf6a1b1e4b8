#pragma once

// The body of every unit that walks or drives on the battlefield: its side and hit points, damage and
// death (the object goes DelayBeforeClear seconds later), and its moves on the navigation mesh through
// its agent: walk, stop, walk to a waiting spot, work and patrol visits, and the turn towards the drone
// before a burst. Once dead it does nothing more: moves, stops and shots are ignored.

#include <functional>
#include <vector>

#include "battlefield/animation/UnitAnimationController.h"
#include "battlefield/units/IDamageble.h"
#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitTypes.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/ContentEvent.h"
#include "engine/core/Disposable.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Game::Scripts::Units {

class UnitController final : public engine::Component, public IDamageble {
public:
    // Reach of the mesh sample that turns a requested point into a destination.
    static constexpr float MoveSampleRadius = 100.0f;
    // Reach of the mesh sample that finds where to stand when stopping, and how often it is tried.
    static constexpr float StopSampleRadius = 10.0f;
    static constexpr int StopAttempts = 5;
    // Strictly closer than these counts as arrived.
    static constexpr float WaitingSpotArrival = 0.4f;
    static constexpr float VisitArrival = 1.0f;
    static constexpr float TurnToPlayerSeconds = 0.3f;

    static void DescribeFields(engine::FieldTable<UnitController>& table);

    UnitController() : Component(engine::Phase::Update) {}
    ~UnitController() override;

    // The unit's scope gives exactly one animation controller (bound as a list by the model's installer).
    void Construct(engine::Camera& camera, engine::NavigationSystem& navigation, engine::Random& random,
                   engine::NavMeshAgent& agent, std::vector<UnitAnimationController*> animationControllers,
                   ShootingController& shootingController);

    // IDamageble
    engine::ReactiveCommand<>& OnDeath() override { return _onDeath; }
    engine::ReactiveCommand<float>& OnDamage() override { return _onDamage; }
    void GetDamage(engine::Vector3 sourcePosition, float damage, bool isRocket) override;
    engine::Transform& CharacterTransform() override { return GetTransform(); }
    engine::Vector3 CharacterTransform(engine::Vector3 fromPos) override;
    Units::Team Team() const override { return _team; }
    engine::CompositeDisposable& DeathDisposable() override { return _deathDisposable; }
    float HP() const override { return hp; }
    void HP(float value) override { hp = value; }
    bool IsDead() const override { return _isDead; }
    bool IsMissionTarget() const override { return IsUnitMissionTarget; }
    bool IsIgnoreVehicleExplosion() const override { return _isIgnoreVehicleExplosion; }
    void IsIgnoreVehicleExplosion(bool value) override { _isIgnoreVehicleExplosion = value; }
    DamagebleLiveState LiveState() const override { return {&_team, &_isDead, nullptr}; }

    // Releases OnDeath's listeners, then DeathDisposable; destruction does it too.
    void Dispose();

    // Writing Player removes the camera detector first.
    void Team(Units::Team value);
    engine::ReactiveCommand<>& OnChangeMissionSide() { return _onChangeMissionSide; }
    // Executed once every frame; the movement watchers listen to it.
    engine::ReactiveCommand<>& OnUpdate() { return _onUpdate; }
    bool IsHumanoid() const { return isHumanoid; }
    // The last requested destination.
    engine::Vector3 TargetPosition() const { return _targetPosition; }
    float BaseSpeed() const { return _speed; }
    engine::GameObject* CameraDetector() const { return _cameraDetector.Get(); }
    // Content sets it; for units built in code.
    void CameraDetector(engine::GameObject* detector) { _cameraDetector = detector; }

    // Moves: each does nothing without an agent, with the agent off (dead, working) or once dead.
    // A point with no mesh within MoveSampleRadius keeps the current destination and starts no walk.
    void MoveToPoint(engine::Vector3 pos, AnimationSeed seed);
    void StopMoving(engine::Vector3 dv, AnimationSeed seed);
    // Walks to a waiting spot and stops on passing within WaitingSpotArrival of it; the next move
    // request ends that watch, so a unit sent elsewhere meanwhile never stops there later. Given a visit's
    // bag, emptying the bag ends the watch too.
    void MoveToWorkPoint(engine::Vector3 pos, engine::CompositeDisposable* visit = nullptr);
    // Walks to pos, then (agent off, "Work", placed and turned to euler) works workingTime seconds,
    // goes back to where it arrived, agent on, "Movement", onWorkEnd. Emptying `disposable` cancels the
    // visit; a cancelled work is undone (back, agent on, "Movement") unless the unit died.
    void Work(engine::Vector3 pos, engine::Vector3 euler, engine::CompositeDisposable& disposable,
              float workingTime, std::function<void()> onWorkEnd);
    // Walks to pos, plays "Patrol" for workingTime seconds, then "Movement" and onWorkEnd; the agent
    // stays on. Emptying `disposable` cancels the visit.
    void Patrol(engine::Vector3 pos, engine::CompositeDisposable& disposable, float workingTime,
                std::function<void()> onWorkEnd);

    // The agent's speed is the base speed x the flee factor x the pause factor, so a pause during a
    // flight, or a flight during a pause, leaves no wrong speed behind.
    void Pause();
    void Resume();
    void SpeedFactor(float factor);

    void Shooting(bool b);
    // True: weapon on, rifle raised, stop, turn to the drone over TurnToPlayerSeconds, one burst.
    // False: weapon off, rifle lowered.
    void ShootingInPlayer(bool state);

    UnitAnimationController& AnimationController() const { return *_animationController; }
    ShootingController& GetShootingController() const { return *_shootingController; }

    // Content-set.
    bool IsUnitMissionTarget = true;
    float DelayBeforeClear = 3.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The agent exists, is on, and the unit lives.
    bool CanMove() const;
    // Samples the mesh near pos and walks there; false (nothing changed) on a miss.
    bool WalkTo(engine::Vector3 pos, AnimationSeed seed);
    void Stop(engine::Vector3 dv, AnimationSeed seed);
    void Death(bool isForce);
    void RemoveCameraDetector();
    void ApplySpeed();

    engine::Camera* _camera = nullptr;
    engine::NavigationSystem* _navigation = nullptr;
    engine::Random* _random = nullptr;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<UnitAnimationController> _animationController;
    engine::Ref<ShootingController> _shootingController;
    engine::Ref<engine::Collider> _collider;

    engine::ReactiveCommand<> _onUpdate;
    engine::ReactiveCommand<> _onDeath;
    engine::ReactiveCommand<> _onChangeMissionSide;
    engine::ReactiveCommand<float> _onDamage;
    engine::ContentEvent OnDeathSceneEvent;
    engine::CompositeDisposable _deathDisposable;
    // The waiting-spot watch of MoveToWorkPoint.
    engine::CompositeDisposable _waitingSpotWatch;
    engine::TweenHandle _rotationToPlayerTween;

    bool isHumanoid = false;
    float _speed = 3.5f;
    float _fleeFactor = 1.0f;
    float _pauseFactor = 1.0f;
    engine::Vector3 _targetPosition;
    Units::Team _team = Units::Team::Neutral;
    float hp = 1.0f;
    bool _isIgnoreVehicleExplosion = false;
    bool _isDead = false;
    engine::Ref<engine::GameObject> _cameraDetector;
};

}  // namespace Game::Scripts::Units
