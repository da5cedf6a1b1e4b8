#pragma once

// The battle HUD over the drone camera: fire areas, weapon, kamikaze, airstrike, zoom and night-view
// buttons, the heat and lock-on gauges with the salvo pips, and the special-weapon charges. It turns
// presses into commands the weapons, camera rig, night view, tutorial and analytics listen to, and
// offers the gauge updates the weapons call while they run. One for the whole run, in the start scene;
// it opens with every battle and every wave and closes at the battle's end.

#include <string_view>
#include <vector>

#include "engine/audio/IAudioManager.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/Unit.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/configs/DroneWeaponType.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIScreen.h"
#include "services/ads/IAdsController.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Game::UI {

class BetweenWavesScreen;
class Counter;
class MachineGunAimPanel;
class UIDragHandler;

class DroneGameplayScreen final : public UIScreen {
public:
    using DroneWeaponType = Scripts::Drone::DroneWeaponType;

    // Rewarded placements of the kamikaze button and of the airstrike toggle.
    static constexpr std::string_view AnalyticNameKamikazeReward = "Rw_kamikaze_game";
    static constexpr std::string_view AnalyticNameAirstrikeReward = "Rw_airstrike_game";
    // Half range of the heat needle, degrees.
    static constexpr float AngleForMachineGunWearing = 40.0f;
    // After OnGameStart, on scaled time: the HUD opens, and the night view switches itself on once
    // the open fade has started (openDelay later) and one more second has passed.
    static constexpr double OpenAfterGameStartSeconds = 4.0;
    static constexpr double NightViewAfterOpenSeconds = 1.0;

    static void DescribeFields(engine::FieldTable<DroneGameplayScreen>& t);

    void Construct(Scripts::Infrastructure::ISceneController& sceneController,
                   Scripts::Services::IAdsController& adsController,
                   Scripts::Infrastructure::LevelEvents& levelEvents, BetweenWavesScreen& wavesScreen,
                   Scripts::Infrastructure::IPlayerDataController& dataController,
                   const Configs::DronesConfig& dronesConfig, const Configs::PlayerConfig& config,
                   engine::IAudioManager& audioManager);

    // Authored with the content.
    engine::Ref<engine::Button> machineGunBtn;
    engine::Ref<engine::Button> rocketBtn;
    engine::Ref<engine::Button> controlledRocketBtn;
    engine::Ref<engine::Button> artilleryStrikeStateBtn;
    engine::Ref<engine::Button> artilleryStrikeShootBtn;
    // Its image shows defaultCameraSprite in colour view, switchedCameraSprite in night view.
    engine::Ref<engine::Button> switchCameraColor;
    engine::SpriteHandle defaultCameraSprite;
    engine::SpriteHandle switchedCameraSprite;
    engine::Ref<engine::Button> zoomDefaultButton;
    // Element 0 shows while not zoomed, element 1 while zoomed.
    std::vector<engine::Ref<engine::GameObject>> zoomStates;
    // Shown while the weapon has no charge and a rewarded ad is offered instead.
    engine::Ref<engine::GameObject> controlledRocketRewardIcon;
    engine::Ref<engine::GameObject> artilleryStrikeRewardIcon;
    engine::Ref<engine::Text> specialRocketNumberLbl;
    engine::Ref<engine::Text> artStrikeNumberLbl;
    engine::Ref<UIDragHandler> machineGunDragHandler;
    engine::Ref<UIDragHandler> rocketDragHandler;
    // Crosshairs indexed by weapon: machine gun, rocket, special rocket.
    std::vector<engine::Ref<engine::GameObject>> aims;
    engine::Ref<MachineGunAimPanel> aimPanel;
    engine::Ref<engine::Image> machineGunCooldownSlider;
    engine::Ref<engine::Text> overheatLbl;
    engine::Ref<engine::RectTransform> machineGunWearingArrow;
    engine::Ref<engine::Image> machineGunWearingBg;
    engine::Ref<engine::Image> rocketCooldownSlider;
    engine::Ref<engine::Image> rocketFrame;
    engine::Ref<Counter> counterRocket;
    // Hidden while a kamikaze drone flies.
    engine::Ref<engine::CanvasGroup> specialRocketRelatedGroup;
    // Hidden and shut while the artillery strike is selected.
    engine::Ref<engine::CanvasGroup> artStrikeCg;
    engine::SoundRef defaultZoomSound;
    engine::SoundRef maxZoomSound;
    // The selected weapon; its first value is authored.
    DroneWeaponType currentType = DroneWeaponType::MachineGun;

    // The weapon now selected. The special rocket publishes it too, at launch and after its hit.
    engine::ReactiveCommand<DroneWeaponType>& OnSwitchDroneWeaponType() { return _onSwitchDroneWeaponType; }
    // Launch the kamikaze drone.
    const engine::IObservable<engine::Unit>& OnControlledRocketClick() const {
        return _onControlledRocketClick;
    }
    // Fire the artillery strike.
    const engine::IObservable<engine::Unit>& OnArtilleryShootClick() const { return _onArtilleryShootClick; }
    // 1.0 when zoom goes on, 0.5 when it goes off.
    const engine::IObservable<float>& OnZoomChange() const { return _onZoomChange; }
    // Toggle between colour view and night view.
    const engine::IObservable<engine::Unit>& OnSwitchColorCameraClick() const {
        return _onSwitchColorCameraClick;
    }
    // The special rocket's progress display; it publishes 0.
    engine::ReactiveCommand<float>& OnDamageProgress() { return _onDamageProgress; }

    // From OnGameEnd to the next OnGameStart.
    bool GameIsEnded() const { return _gameIsEnded; }
    bool IsZoomed() const { return _isZoomed; }
    bool IsRocketPulse() const { return _isRocketPulse; }

    // Heat gauge: fill, the bad colour, and the overheat notice while the gun is off and selected.
    void UpdateMachineGunCooldownSlider(float stateTimer, bool isActive);
    // Needle at 40 x clamp(2 x heat - 1, -1, 1) degrees; heat fill = heat.
    void UpdateMiniGunSlider(float stateTimer);
    // Lock-on gauge; the rocket fire area and the rocket button's pulse from a full gauge on.
    void UpdateRocketAimSlider(float stateTimer, engine::Color color, bool isActive);
    // Salvo pips: rebuilt when full, else loaded ones counted, the row pulsing when none is left.
    void UpdateRocketsAmmoData(float numberInAmmo, float ammoLimit);
    // As if the machine-gun button were pressed; the rocket button shut while blocked.
    void SwitchToMachineGun(bool isBlockRocket);
    void TargetAcquisitionEffect(engine::Color color);
    // Kamikaze controls shown only while allowed and the battle goes on.
    void SpecialRocketCgState(bool state);
    bool IsShootingPressed() const;
    bool IsRocketShootingPressed() const;
    void VisualShootImpulse();
    void UpdateWeaponSwitchData();
    // Reward icons and "x<charges>" labels of both special weapons.
    void UpdateSpecialWeaponButtons();
    // Night view on, without toggling.
    void SwitchCameraImmediately();
    // Back to the battle's opening look; the camera's zoom and night view keep their state.
    void Reset();

protected:
    void Start() override;

private:
    // Every element the HUD drives; one content error naming all that are missing.
    void RequireElements() const;
    void OnOpenStart();
    void ApplyArtilleryLook();
    void ApplyWeaponLook(DroneWeaponType type);
    void OnKamikazePress();
    void OnAirstrikePress();
    void OnArtilleryFirePress();
    void OnZoomPress();
    void OnNightViewPress();
    void AutomaticNightView();
    void SelectWeapon(DroneWeaponType type);
    void ShowZoomState(bool zoomed);
    void SetArtStrikeGroupShown(bool shown);
    void PlaySound(const engine::SoundRef& sound);
    // Charges of a special weapon; 0 when the record lacks its entry.
    int ChargesOf(DroneWeaponType type) const;
    // A charge earned with an ad: added and saved at once, so quitting right after keeps it.
    void AddEarnedCharge(DroneWeaponType type);

    Scripts::Infrastructure::ISceneController* _sceneController = nullptr;
    Scripts::Services::IAdsController* _adsController = nullptr;
    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    BetweenWavesScreen* _wavesScreen = nullptr;
    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    const Configs::DronesConfig* _dronesConfig = nullptr;
    const Configs::PlayerConfig* _config = nullptr;
    engine::IAudioManager* _audioManager = nullptr;

    bool _gameIsEnded = false;
    bool _isZoomed = false;
    bool _isRocketPulse = false;
    engine::TweenHandle _rocketPulseTween;
    engine::Vector3 _defaultRocketBtnSize;

    engine::ReactiveCommand<DroneWeaponType> _onSwitchDroneWeaponType;
    engine::ReactiveCommand<> _onControlledRocketClick;
    engine::ReactiveCommand<> _onArtilleryShootClick;
    engine::ReactiveCommand<float> _onZoomChange;
    engine::ReactiveCommand<> _onSwitchColorCameraClick;
    engine::ReactiveCommand<float> _onDamageProgress;
};

}  // namespace Game::UI
