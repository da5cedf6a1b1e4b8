#pragma once

// The drone's machine gun. While the HUD's fire area is held and the gun is selected it fires volleys
// from up to four fire points at the point under the centre of the view, heats up, locks itself after
// an overheat until it has cooled down, and reports every bullet's impact on the level bus. It drives
// the HUD's heat gauge and needle, the crosshair kick, the camera shake, haptics and the gun sounds.

#include <memory>
#include <string>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "drone/camera/ImpulseController.h"
#include "engine/audio/IAudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/di/Resolver.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/sound/IVibrationController.h"

namespace engine {
class GameObject;
namespace di {
class Scope;
}  // namespace di
}  // namespace engine

namespace Brisko::Fsm {
class FSM;
}  // namespace Brisko::Fsm

namespace Game::Configs {
struct MachineGunData;
}  // namespace Game::Configs

namespace Game::Scripts::Drone {

class MachineGunController final : public engine::Component {
public:
    static constexpr const char* ShootingStateName = "Shooting";
    static constexpr const char* WeavingStateName = "Weaving";
    static constexpr const char* WaitingStateName = "Waiting";
    // Every sound the gun plays while firing is routed to this bus, which leaving "Shooting" stops.
    static constexpr const char* ShootingBus = "MachineGun";
    static constexpr const char* FirePointName = "Bullet place";
    static constexpr std::size_t FirePointCount = 4;
    // A ray that meets nothing aims this far ahead of the camera.
    static constexpr float MissDistance = 100.0f;

    static void DescribeFields(engine::FieldTable<MachineGunController>& t);

    MachineGunController();
    ~MachineGunController() override;

    void Construct(Infrastructure::IPlayerDataController& dataController, UI::DroneGameplayScreen& screen,
                   const Configs::PlayerConfig& config, const Configs::DronesConfig& dronesConfig,
                   Infrastructure::ILevelUnitsContainer& container,
                   Infrastructure::IVibrationController& vibrationController,
                   Infrastructure::LevelEvents& levelEvents, ImpulseController& cameraImpulseController,
                   engine::IAudioManager& audioManager, engine::Camera& mainCamera, engine::Random& random,
                   engine::di::Resolver& resolver);

    // Authored with the content: what the fire points ride on (the aiming camera); the main camera
    // when unset.
    engine::Ref<engine::GameObject> firePointsParent;

    // Once per bullet impact, with the bullet's position.
    engine::ReactiveCommand<engine::Vector3>& OnHit() { return _onHit; }
    // Once per bullet fired.
    engine::ReactiveCommand<>& OnShoot() { return _onShoot; }

    // True while another weapon is selected.
    void SetWaitingState(bool state) { _isWaiting = state; }
    bool IsWaiting() const { return _isWaiting; }
    // The overheat test: the heat has reached the overheat time.
    bool IsShootingEnd() const { return stateTimer >= _overheat; }
    bool IsBlocked() const { return _isBlock; }
    // Heat in seconds of fire; after an overheat, the cool-down left.
    float StateTimer() const { return stateTimer; }
    // The state the machine is in; empty before the first frame.
    std::string CurrentStateName() const;
    const std::vector<engine::Ref<engine::GameObject>>& FirePoints() const { return places; }

    // Local positions of the fire points on their parent, in volley order.
    static const std::vector<engine::Vector3>& SourcesPositions();

protected:
    void Start() override;
    void Update() override;
    // The fire points may hang on an object of another scene: they go with the gun.
    void OnDestroy() override;

private:
    void SetupBehaviour();
    void InitializeConstants();
    void MakeFirePoints();
    bool IsFireHeld() const;

    void ShootEnter();
    void ShootUpdate();
    void ShootExit();
    void WeavingEnter();
    void WeavingUpdate();
    void WaitingUpdate();
    void Shoot();
    void FireBullet(std::size_t source);
    engine::Vector3 AimPoint();

    Infrastructure::IPlayerDataController* _dataController = nullptr;
    engine::Ref<UI::DroneGameplayScreen> _screen;
    const Configs::PlayerConfig* _config = nullptr;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    Infrastructure::ILevelUnitsContainer* _container = nullptr;
    Infrastructure::IVibrationController* _vibrationController = nullptr;
    Infrastructure::LevelEvents* _levelEvents = nullptr;
    // The start scene's shakes; it outlives the battle, but a Ref keeps a torn-down run safe.
    engine::Ref<ImpulseController> _cameraImpulseController;
    engine::IAudioManager* _audioManager = nullptr;
    engine::Random* _random = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::di::Scope* _scope = nullptr;

    engine::ReactiveCommand<engine::Vector3> _onHit;
    engine::ReactiveCommand<> _onShoot;
    // The gun the saved record names, or the catalogue's first when it names none; null for no guns.
    const Configs::MachineGunData* _gun = nullptr;
    std::vector<engine::Ref<engine::GameObject>> places;
    std::unique_ptr<Brisko::Fsm::FSM> _fsm;

    int _bulletId = 0;
    float _fireRate = 0.0f;
    float _recharge = 0.0f;
    float _overheat = 0.0f;
    float _damage = 0.0f;
    float _projectileSpeed = 0.0f;
    float _explosionRadius = 0.0f;
    float _fireSourcesNumber = 0.0f;
    float _shootTimer = 0.0f;
    float stateTimer = 0.0f;
    bool _isBlock = false;
    bool _isWaiting = true;
};

}  // namespace Game::Scripts::Drone
