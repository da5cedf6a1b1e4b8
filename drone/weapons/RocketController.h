#pragma once

// The rocket launcher. The player locks on by keeping an enemy under the centre of the view until the
// lock timer is full (counted in real time, so a slowed game locks as fast); the HUD then shows the
// rocket fire area, and holding it launches a salvo of homing rockets at the enemy nearest to where
// the view centre meets the world. It carries a number of rockets per wave, recharges after each
// salvo, selects the machine gun once empty, and is refilled 5 s after every wave's end. Its state
// machine steps on every physics step.

#include <memory>
#include <vector>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battlefield/registry/ILevelUnitsContainer.h"
#include "drone/camera/EnemyCameraDetector.h"
#include "drone/camera/ImpulseController.h"
#include "engine/audio/IAudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/di/Resolver.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/shared/HitData.h"
#include "foundation/sound/ISoundController.h"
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
struct RocketData;
}  // namespace Game::Configs

namespace Game::Scripts::Drone {

class Rocket;

class RocketController final : public engine::Component {
public:
    static constexpr const char* AimingStateName = "Aiming";
    static constexpr const char* ShootStateName = "Shoot";
    static constexpr const char* WaitingStateName = "Waiting";
    static constexpr const char* RechargeStateName = "Recharge";
    static constexpr const char* FirePointName = "Rocket place";
    static constexpr std::size_t FirePointCount = 4;
    // Scaled seconds after a wave's end until the launcher is full again.
    static constexpr double RefillDelaySeconds = 5.0;
    // Later rockets of a salvo home on the target plus a horizontal offset within this radius.
    static constexpr float SalvoSpread = 5.0f;

    static void DescribeFields(engine::FieldTable<RocketController>& t);

    RocketController();
    ~RocketController() override;

    void Construct(Infrastructure::LevelEvents& levelEvents,
                   Infrastructure::IPlayerDataController& dataController,
                   UI::TargetAcquisitionPanel& acquisitionPanel, UI::DroneGameplayScreen& screen,
                   EnemyCameraDetector& detector, const Configs::PlayerConfig& config,
                   Infrastructure::ILevelUnitsContainer& container, const Configs::DronesConfig& dronesConfig,
                   Infrastructure::IVibrationController& vibrationController,
                   UI::BetweenWavesScreen& betweenWavesScreen,
                   Infrastructure::ISoundController& soundController, ImpulseController& impulseController,
                   engine::IAudioManager& audioManager, engine::Camera& mainCamera, const engine::Time& time,
                   engine::Random& random, engine::di::Resolver& resolver);

    // Authored with the content: what the fire points ride on (the aiming camera); the main camera
    // when unset. And the sound of every rocket launched.
    engine::Ref<engine::GameObject> firePointsParent;
    engine::SoundRef launchSound;

    // Raised on every physics step while the lock is complete.
    engine::ReactiveCommand<>& OnTargetAcquisitionEnd() { return _onTargetAcquisitionEnd; }
    // Once per rocket launched.
    engine::ReactiveCommand<>& OnShoot() { return _onShoot; }
    // Once per rocket explosion, with the rocket's position.
    engine::ReactiveCommand<engine::Vector3>& OnHit() { return _onHit; }

    // True while another weapon is selected.
    void SetWaitingState(bool state) { _isWaiting = state; }
    bool IsWaiting() const { return _isWaiting; }
    // The salvo: the enter action of "Shoot".
    void Shoot();

    // The lock timer in "Aiming", the countdown in "Recharge" and "Waiting".
    float Timer() const { return _timer; }
    int CurrentAmmo() const { return _currentAmmoValue; }
    int AmmoPerShoot() const { return _ammoPerShootValue; }
    // The state the machine is in; empty before the first step.
    std::string CurrentStateName() const;
    const std::vector<engine::Ref<engine::GameObject>>& FirePoints() const { return places; }

    // Local positions of the fire points on their parent, in salvo order.
    static const std::vector<engine::Vector3>& SourcesPositions();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    // The fire points may hang on an object of another scene: they go with the launcher.
    void OnDestroy() override;

private:
    void SetupBehaviour();
    void InitializeConstants();
    void MakeFirePoints();
    void Refill();
    bool IsFireHeld() const;
    int Salvos(int rockets) const { return rockets / _ammoPerShootValue; }
    void ShowAmmo(int rockets);

    void AimingUpdate();
    void LockLost();
    void CountdownUpdate();
    void ShootExit();
    void LaunchRocket(std::size_t index);
    void OnRocketHit(const HitData& hit);

    Infrastructure::LevelEvents* _levelEvents = nullptr;
    Infrastructure::IPlayerDataController* _dataController = nullptr;
    engine::Ref<UI::TargetAcquisitionPanel> _acquisitionPanel;
    engine::Ref<UI::DroneGameplayScreen> _screen;
    engine::Ref<EnemyCameraDetector> _detector;
    const Configs::PlayerConfig* _config = nullptr;
    Infrastructure::ILevelUnitsContainer* _container = nullptr;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    Infrastructure::IVibrationController* _vibrationController = nullptr;
    engine::Ref<UI::BetweenWavesScreen> _betweenWavesScreen;
    Infrastructure::ISoundController* _soundController = nullptr;
    engine::Ref<ImpulseController> _impulseController;
    engine::IAudioManager* _audioManager = nullptr;
    engine::Ref<engine::Camera> _camera;
    const engine::Time* _time = nullptr;
    engine::Random* _random = nullptr;
    engine::di::Scope* _scope = nullptr;

    engine::ReactiveCommand<> _onTargetAcquisitionEnd;
    engine::ReactiveCommand<> _onShoot;
    engine::ReactiveCommand<engine::Vector3> _onHit;
    // The rocket the saved record names, or the catalogue's first; null for no rockets.
    const Configs::RocketData* _rocket = nullptr;
    std::vector<engine::Ref<engine::GameObject>> places;
    std::unique_ptr<Brisko::Fsm::FSM> _fsm;

    float _rocketDamage = 0.0f;
    int _ammoValue = 0;
    int _ammoPerShootValue = 1;
    float _explosionRadius = 0.0f;
    float _rechargeTime = 1.0f;
    float _aimingTime = 1.0f;
    float _rocketSpeed = 0.0f;
    float _timer = 0.0f;
    int _currentAmmoValue = 0;
    bool _isWaiting = true;
};

}  // namespace Game::Scripts::Drone
