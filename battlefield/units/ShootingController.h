#pragma once

// The weapon of soldiers and turrets: a hit-scan shot at the nearest target of its target side, the
// muzzle bursts an enemy soldier fires at the drone (taken in turn, always facing the camera), and the
// rifle's two poses.

#include <deque>
#include <utility>
#include <vector>

#include "battlefield/units/UnitTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Game::Scripts::Units {

class IDamageble;
class UnitDetector;
class UnitEffectController;

class ShootingController final : public engine::Component {
public:
    static void DescribeFields(engine::FieldTable<ShootingController>& t);

    ShootingController();

    void Construct(engine::Camera& camera, UnitDetector& detector, UnitEffectController& effectController);

    void Setup(Team team, float dmg);
    // One hit-scan shot while CanShoot; a failure is logged and ends the shot.
    void Shoot();
    // The next burst at the drone while CanShoot; a failure is logged.
    void ShootInPlayer();
    // true: the shooting pose, false: the default pose; nothing without a rifle.
    void RiffleState(bool state);
    // Authoring aids: copy the rifle's current local pose into one of the two poses.
    void SaveShootingPosition();
    void SaveDefaultPosition();

    Team TargetTeam() const { return _targetTeam; }
    float Damage() const { return _damage; }
    engine::Transform* Riffle() const;
    void SetRiffle(engine::Transform* transform);
    const std::vector<engine::Ref<engine::ParticleSystem>>& PlayerShootSystems() const {
        return playerShootSystems;
    }
    void SetPlayerShootSystems(std::vector<engine::Ref<engine::ParticleSystem>> systems) {
        playerShootSystems = std::move(systems);
    }

    // Shots and bursts happen only while it is set; the owner switches it.
    bool CanShoot = false;

    engine::Vector3 shootRifflePosition;
    engine::Vector3 shootRiffleEuler;
    engine::Vector3 defaultRifflePosition;
    engine::Vector3 defaultRiffleEuler;

protected:
    void Start() override;
    void Update() override;

private:
    void ShootAt(IDamageble& target);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<UnitDetector> _detector;
    engine::Ref<UnitEffectController> _effectController;
    engine::Ref<engine::GameObject> riffle;
    std::vector<engine::Ref<engine::ParticleSystem>> playerShootSystems;
    std::deque<engine::Ref<engine::ParticleSystem>> _queue;
    Team _targetTeam = Team::Enemies;
    float _damage = 0.0f;
};

}  // namespace Game::Scripts::Units
