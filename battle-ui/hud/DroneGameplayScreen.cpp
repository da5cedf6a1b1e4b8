/*
 * Connects the drone HUD's buttons, gauges and labels to the weapons, the level events, the
 * rewarded ads and the player's saved charges. Presses become commands that other code can
 * subscribe to, while the Update methods take weapon state in and draw it. The selected weapon
 * lives in currentType, and every change of look runs through _onSwitchDroneWeaponType, to which
 * Start subscribes the two look methods. Construct must come before Start, and each opening brings
 * the controls back to the machine gun through OnOpenStart and Reset.
 */
#include "battle-ui/hud/DroneGameplayScreen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "battle-ui/hud/Counter.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "engine/audio/IAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/fields/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "foundation/screens/UIDragHandler.h"
#include "services/ads/IAdsController.h"

namespace Game::UI {

namespace {

using Scripts::Drone::DroneWeaponType;

// Also the threshold for the zoom sound: a value below it plays the default sound, anything else
// the maximum one.
constexpr float zoomOnValue = 1.0f;
constexpr float zoomOffValue = 0.5f;
constexpr float soundVolume = 1.0f;
// A factor on the scale the button has when the pulse starts, not a scale of its own: from 1.2 the
// pulse reaches 1.32.
constexpr float rocketPulseScale = 1.1f;
constexpr float rocketPulseSeconds = 0.2f;
constexpr float rocketButtonRestScale = 1.2f;
constexpr float emptySalvoRowScale = 1.2f;
constexpr float emptySalvoRowSeconds = 0.3f;
// The airstrike toggle shows from the third mission on, the automatic night view from the fourth.
constexpr int airstrikeFromLevelAbove = 1;
constexpr int autoNightViewFromLevelAbove = 2;

// A float the weapons pass for a whole count, truncated as a cast would, kept within int.
int TruncatedCount(float value) {
    if (std::isnan(value)) return 0;
    constexpr float most = static_cast<float>(std::numeric_limits<int>::max());
    constexpr float least = static_cast<float>(std::numeric_limits<int>::min());
    // The largest int has no exact float and rounds up to 2147483648, so the comparison has to
    // include equality. Casting a float outside the range of int is undefined behaviour, which is
    // why both ends are settled before the cast.
    if (value >= most) return std::numeric_limits<int>::max();
    if (value <= least) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    // Switches the whole object that carries the component. An empty reference is skipped, which
    // lets lists such as the aims have gaps.
    if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

void DroneGameplayScreen::DescribeFields(engine::FieldTable<DroneGameplayScreen>& t) {
    t.Inherit<UIScreen>()
        .Field("machineGunBtn", &DroneGameplayScreen::machineGunBtn)
        .Field("rocketBtn", &DroneGameplayScreen::rocketBtn)
        .Field("controlledRocketBtn", &DroneGameplayScreen::controlledRocketBtn)
        .Field("artilleryStrikeStateBtn", &DroneGameplayScreen::artilleryStrikeStateBtn)
        .Field("artilleryStrikeShootBtn", &DroneGameplayScreen::artilleryStrikeShootBtn)
        .Field("switchCameraColor", &DroneGameplayScreen::switchCameraColor)
        .Field("defaultCameraSprite", &DroneGameplayScreen::defaultCameraSprite)
        .Field("switchedCameraSprite", &DroneGameplayScreen::switchedCameraSprite)
        .Field("zoomDefaultButton", &DroneGameplayScreen::zoomDefaultButton)
        .Field("zoomStates", &DroneGameplayScreen::zoomStates)
        .Field("controlledRocketRewardIcon", &DroneGameplayScreen::controlledRocketRewardIcon)
        .Field("artilleryStrikeRewardIcon", &DroneGameplayScreen::artilleryStrikeRewardIcon)
        .Field("specialRocketNumberLbl", &DroneGameplayScreen::specialRocketNumberLbl)
        .Field("artStrikeNumberLbl", &DroneGameplayScreen::artStrikeNumberLbl)
        .Field("machineGunDragHandler", &DroneGameplayScreen::machineGunDragHandler)
        .Field("rocketDragHandler", &DroneGameplayScreen::rocketDragHandler)
        .Field("aims", &DroneGameplayScreen::aims)
        .Field("aimPanel", &DroneGameplayScreen::aimPanel)
        .Field("machineGunCooldownSlider", &DroneGameplayScreen::machineGunCooldownSlider)
        .Field("overheatLbl", &DroneGameplayScreen::overheatLbl)
        .Field("machineGunWearingArrow", &DroneGameplayScreen::machineGunWearingArrow)
        .Field("machineGunWearingBg", &DroneGameplayScreen::machineGunWearingBg)
        .Field("rocketCooldownSlider", &DroneGameplayScreen::rocketCooldownSlider)
        .Field("rocketFrame", &DroneGameplayScreen::rocketFrame)
        .Field("counterRocket", &DroneGameplayScreen::counterRocket)
        .Field("specialRocketRelatedGroup", &DroneGameplayScreen::specialRocketRelatedGroup)
        .Field("artStrikeCg", &DroneGameplayScreen::artStrikeCg)
        .Field("defaultZoomSound", &DroneGameplayScreen::defaultZoomSound)
        .Field("maxZoomSound", &DroneGameplayScreen::maxZoomSound)
        .Field("currentType", &DroneGameplayScreen::currentType);
}

void DroneGameplayScreen::Construct(Scripts::Infrastructure::ISceneController& sceneController,
                                    Scripts::Services::IAdsController& adsController,
                                    Scripts::Infrastructure::LevelEvents& levelEvents,
                                    BetweenWavesScreen& wavesScreen,
                                    Scripts::Infrastructure::IPlayerDataController& dataController,
                                    const Configs::DronesConfig& dronesConfig,
                                    const Configs::PlayerConfig& config,
                                    engine::IAudioManager& audioManager) {
    // Only addresses are kept, so the services and configs must outlive the screen's use of them.
    // Start uses several of them without a null check.
    _sceneController = &sceneController;
    _adsController = &adsController;
    _levelEvents = &levelEvents;
    _wavesScreen = &wavesScreen;
    _dataController = &dataController;
    _dronesConfig = &dronesConfig;
    _config = &config;
    _audioManager = &audioManager;
}

void DroneGameplayScreen::Start() {
    // Comes first so that an incomplete screen throws before anything is subscribed; the handlers
    // below use these fields unchecked.
    RequireElements();

    OnScreenOpenStart().Subscribe(*this, [this] { OnOpenStart(); });
    _wavesScreen->OnContinueClick().Subscribe(*this, [this] { Open(); });
    _levelEvents->OnGameStart().Delay(OpenAfterGameStartSeconds).Subscribe(*this, [this] { Open(); });
    // Timed from the game start and not from the opening itself, so it adds up the same wait as
    // the opening above, the screen's own open delay and a further pause.
    _levelEvents->OnGameStart()
        .Delay(static_cast<double>(openDelay) + OpenAfterGameStartSeconds + NightViewAfterOpenSeconds)
        .Subscribe(*this, [this] { AutomaticNightView(); });
    _levelEvents->OnGameStart().Subscribe(*this, [this] { _gameIsEnded = false; });
    _levelEvents->OnGameEnd().Subscribe(*this, [this] { _gameIsEnded = true; });
    _levelEvents->OnGameEnd().Subscribe(*this, [this] { Close(); });

    controlledRocketBtn->OnClick().AddListener(*this, [this] { OnKamikazePress(); });

    // The two filters are exact opposites, so each announced type runs one of the looks and never
    // both.
    _onSwitchDroneWeaponType
        .Where([](DroneWeaponType type) { return type == DroneWeaponType::ArtilleryStrike; })
        .Subscribe(*this, [this] { ApplyArtilleryLook(); });
    _onSwitchDroneWeaponType
        .Where([](DroneWeaponType type) { return type != DroneWeaponType::ArtilleryStrike; })
        .Subscribe(*this, [this](DroneWeaponType type) { ApplyWeaponLook(type); });

    artilleryStrikeStateBtn->OnClick().AddListener(*this, [this] { OnAirstrikePress(); });
    artilleryStrikeShootBtn->OnClick().AddListener(*this, [this] { OnArtilleryFirePress(); });

    machineGunBtn->OnClick().AddListener(*this, [this] { SelectWeapon(DroneWeaponType::MachineGun); });
    rocketBtn->OnClick().AddListener(*this, [this] { SelectWeapon(DroneWeaponType::Rocket); });

    // Announced only after both looks are subscribed, so that the authored starting weapon gets
    // its look at once.
    _onSwitchDroneWeaponType.Execute(currentType);

    switchCameraColor->OnClick().AddListener(*this, [this] { OnNightViewPress(); });
    zoomDefaultButton->OnClick().AddListener(*this, [this] { OnZoomPress(); });

    _dataController->OnSpecialWeaponDataUpdate().Subscribe(*this, [this] { UpdateSpecialWeaponButtons(); });

    _onZoomChange.Subscribe(
        *this, [this](float value) { PlaySound(value < zoomOnValue ? defaultZoomSound : maxZoomSound); });
}

void DroneGameplayScreen::RequireElements() const {
    // Collects every absent field before throwing, so one error names them all, separated by
    // commas.
    std::string missing;
    const auto need = [&missing](bool present, const char* field) {
        if (present) return;
        if (!missing.empty()) missing += ", ";
        missing += field;
    };
    need(static_cast<bool>(machineGunBtn), "machineGunBtn");
    need(static_cast<bool>(rocketBtn), "rocketBtn");
    need(static_cast<bool>(controlledRocketBtn), "controlledRocketBtn");
    need(static_cast<bool>(artilleryStrikeStateBtn), "artilleryStrikeStateBtn");
    need(static_cast<bool>(artilleryStrikeShootBtn), "artilleryStrikeShootBtn");
    // The Image is tested along with the button because Reset and the night view methods
    // dereference it directly.
    need(switchCameraColor && switchCameraColor->GetComponent<engine::Image>() != nullptr,
         "switchCameraColor (a button with an Image)");
    need(defaultCameraSprite.IsSet(), "defaultCameraSprite");
    need(switchedCameraSprite.IsSet(), "switchedCameraSprite");
    need(static_cast<bool>(zoomDefaultButton), "zoomDefaultButton");
    // all_of is true for an empty list, hence the separate test. One state is enough to pass,
    // since ShowZoomState checks its index.
    need(!zoomStates.empty() && std::all_of(zoomStates.begin(), zoomStates.end(),
                                            [](const auto& state) { return static_cast<bool>(state); }),
         "zoomStates");
    need(static_cast<bool>(controlledRocketRewardIcon), "controlledRocketRewardIcon");
    need(static_cast<bool>(artilleryStrikeRewardIcon), "artilleryStrikeRewardIcon");
    need(static_cast<bool>(specialRocketNumberLbl), "specialRocketNumberLbl");
    need(static_cast<bool>(artStrikeNumberLbl), "artStrikeNumberLbl");
    need(static_cast<bool>(machineGunDragHandler), "machineGunDragHandler");
    need(static_cast<bool>(rocketDragHandler), "rocketDragHandler");
    need(static_cast<bool>(aimPanel), "aimPanel");
    need(static_cast<bool>(machineGunCooldownSlider), "machineGunCooldownSlider");
    need(static_cast<bool>(overheatLbl), "overheatLbl");
    need(static_cast<bool>(machineGunWearingArrow), "machineGunWearingArrow");
    need(static_cast<bool>(machineGunWearingBg), "machineGunWearingBg");
    need(static_cast<bool>(rocketCooldownSlider), "rocketCooldownSlider");
    need(static_cast<bool>(rocketFrame), "rocketFrame");
    need(static_cast<bool>(counterRocket), "counterRocket");
    need(static_cast<bool>(specialRocketRelatedGroup), "specialRocketRelatedGroup");
    need(static_cast<bool>(artStrikeCg), "artStrikeCg");
    if (!missing.empty()) {
        throw std::logic_error("DroneGameplayScreen on '" + GetGameObject().Path() + "' lacks " + missing);
    }
}

void DroneGameplayScreen::OnOpenStart() {
    // Set before Reset, which announces currentType again. One opening announces the machine gun
    // here, in SwitchToMachineGun and in Reset, so subscribers have to bear repeats.
    currentType = DroneWeaponType::MachineGun;
    _onSwitchDroneWeaponType.Execute(DroneWeaponType::MachineGun);
    Reset();
    artilleryStrikeStateBtn->GetGameObject().SetActive(_dataController->Data().Level >
                                                       airstrikeFromLevelAbove);
}

void DroneGameplayScreen::Reset() {
    // The same place UpdateMiniGunSlider gives for a value of 0: the needle at its negative end
    // and an empty background.
    machineGunWearingArrow->SetLocalEulerAngles({0.0f, 0.0f, -AngleForMachineGunWearing});
    machineGunWearingBg->SetFillAmount(0.0f);
    _isZoomed = false;
    // Changes the picture without running _onZoomChange, so opening the screen plays no zoom sound
    // and subscribers are not told of a zoom.
    ShowZoomState(false);
    SwitchToMachineGun(false);
    _onSwitchDroneWeaponType.Execute(currentType);
    machineGunBtn->Press();
    UpdateSpecialWeaponButtons();
    rocketFrame->SetColor(engine::Color::white);
    // Deliberately leaves _isRocketPulse as it was.
    _rocketPulseTween.Kill();
    // The pulse can stop anywhere between its two ends, so the scale is written outright.
    rocketBtn->GetTransform().SetLocalScale(engine::Vector3::one * rocketButtonRestScale);
    switchCameraColor->GetComponent<engine::Image>()->SetSprite(defaultCameraSprite.Get());
}

void DroneGameplayScreen::ApplyArtilleryLook() {
    SetShown(artilleryStrikeShootBtn, true);
    // The artillery strike has no crosshair in this list; all of them go dark until another weapon
    // is announced.
    for (const auto& aim : aims) SetShown(aim, false);
}

void DroneGameplayScreen::ApplyWeaponLook(DroneWeaponType type) {
    SetShown(artilleryStrikeShootBtn, false);
    SetShown(machineGunWearingBg, true);
    for (const auto& aim : aims) SetShown(aim, false);
    const auto index = static_cast<std::size_t>(type);
    // The type's number is its position in the aims. A type below 0 or past the end of the list
    // leaves every crosshair hidden instead of reading outside it.
    if (static_cast<int>(type) >= 0 && index < aims.size()) SetShown(aims[index], true);
}

void DroneGameplayScreen::SelectWeapon(DroneWeaponType type) {
    // Stored before the announcement, so a subscriber that reads currentType finds the new weapon.
    currentType = type;
    _onSwitchDroneWeaponType.Execute(type);
}

void DroneGameplayScreen::OnKamikazePress() {
    // A charge in hand only runs the command; the count is not lowered here.
    if (ChargesOf(DroneWeaponType::SpecialRocket) > 0) {
        _onControlledRocketClick.Execute();
        return;
    }
    if (!_adsController->IsRewardedAvailable()) return;
    // The listener is in place before the ad is shown, so its closing cannot be missed. First()
    // ends it after one result, whether or not the reward was earned.
    _adsController->OnRewardHide().First().Subscribe(*this, [this](bool earned) {
        if (!earned) return;
        AddEarnedCharge(DroneWeaponType::SpecialRocket);
        // The ad may close after the battle has ended or the screen has shut. The charge is kept
        // in either case, but the rocket is launched only if the battle still runs and the HUD is
        // open.
        if (IsOpen() && !_gameIsEnded) _onControlledRocketClick.Execute();
    });
    _adsController->ShowReward(std::string(AnalyticNameKamikazeReward));
}

void DroneGameplayScreen::OnAirstrikePress() {
    if (ChargesOf(DroneWeaponType::ArtilleryStrike) <= 0) {
        // Asks only when an ad can be shown, as the kamikaze button does: a request with none ready
        // would leave its one-shot listener to take the reward of some later, unrelated ad.
        if (!_adsController->IsRewardedAvailable()) return;
        _adsController->OnRewardHide().First().Subscribe(*this, [this](bool earned) {
            if (!earned) return;
            AddEarnedCharge(DroneWeaponType::ArtilleryStrike);
            // An earned strike is only added and shown. Unlike the kamikaze reward it does not
            // start the weapon, so the player presses again to select it.
            UpdateSpecialWeaponButtons();
        });
        _adsController->ShowReward(std::string(AnalyticNameAirstrikeReward));
        return;
    }
    // The button toggles: from the rocket the first press selects the artillery strike and hides
    // the strike group, and the second selects the machine gun and shows the group again. The
    // weapon held before the strike is not remembered.
    const bool toMachineGun = currentType == DroneWeaponType::ArtilleryStrike;
    currentType = toMachineGun ? DroneWeaponType::MachineGun : DroneWeaponType::ArtilleryStrike;
    _onSwitchDroneWeaponType.Execute(currentType);
    SetArtStrikeGroupShown(toMachineGun);
}

void DroneGameplayScreen::OnArtilleryFirePress() {
    // The shot is announced before currentType is changed, so its subscribers run ahead of the
    // return to the machine gun.
    _onArtilleryShootClick.Execute();
    SetArtStrikeGroupShown(true);
    currentType = DroneWeaponType::MachineGun;
    _onSwitchDroneWeaponType.Execute(DroneWeaponType::MachineGun);
}

void DroneGameplayScreen::OnZoomPress() {
    // The value sent is the one being switched to: from the unzoomed state a press sends 1 with
    // the maximum zoom sound and shows state 1, and the next sends 0.5 and shows state 0.
    const bool wasZoomed = _isZoomed;
    _isZoomed = !_isZoomed;
    _onZoomChange.Execute(wasZoomed ? zoomOffValue : zoomOnValue);
    ShowZoomState(_isZoomed);
}

void DroneGameplayScreen::OnNightViewPress() {
    _onSwitchColorCameraClick.Execute();
    engine::Image& image = *switchCameraColor->GetComponent<engine::Image>();
    // The sprite on the button is the only record of which view is shown, so anything else that
    // sets it also decides what the next press does.
    const bool showedNightView = image.GetSprite() == switchedCameraSprite.Get();
    image.SetSprite(showedNightView ? defaultCameraSprite.Get() : switchedCameraSprite.Get());
    PlaySound(_dronesConfig->nightVisionSound);
}

void DroneGameplayScreen::AutomaticNightView() {
    // Level and night are read when the delay has passed, not when the game starts. Level 2 does
    // not qualify, level 3 does.
    if (_dataController->Data().Level > autoNightViewFromLevelAbove && _sceneController->IsNight()) {
        SwitchCameraImmediately();
    }
}

void DroneGameplayScreen::SwitchCameraImmediately() {
    _onSwitchColorCameraClick.Execute();
    // Set outright, not flipped as in OnNightViewPress, so the next press there brings back the
    // default sprite.
    switchCameraColor->GetComponent<engine::Image>()->SetSprite(switchedCameraSprite.Get());
    PlaySound(_dronesConfig->nightVisionSound);
}

void DroneGameplayScreen::UpdateSpecialWeaponButtons() {
    const int strikes = ChargesOf(DroneWeaponType::ArtilleryStrike);
    // With no charge left the reward icon appears beside "x0", matching the press handlers, which
    // offer an ad in just that case.
    artilleryStrikeRewardIcon->SetActive(strikes <= 0);
    artStrikeNumberLbl->SetText("x" + std::to_string(strikes));
    const int rockets = ChargesOf(DroneWeaponType::SpecialRocket);
    controlledRocketRewardIcon->SetActive(rockets <= 0);
    specialRocketNumberLbl->SetText("x" + std::to_string(rockets));
}

void DroneGameplayScreen::UpdateMachineGunCooldownSlider(float stateTimer, bool isActive) {
    machineGunCooldownSlider->SetFillAmount(stateTimer);
    machineGunCooldownSlider->SetColor(_config->rocketBadColor);
    // The label needs both an inactive gun and the machine gun selected, so a gun cooling down
    // behind another weapon does not show it.
    SetShown(overheatLbl, !isActive && currentType == DroneWeaponType::MachineGun);
}

void DroneGameplayScreen::UpdateMiniGunSlider(float stateTimer) {
    // Maps 0..1 onto the full swing of the needle: 0 gives the negative end, 0.5 the middle, 0.75
    // half of the positive swing and 1 its end. The clamp keeps the needle on the dial for values
    // outside that range; the fill amount below gets the value as it came.
    const float angle = AngleForMachineGunWearing * std::clamp(2.0f * stateTimer - 1.0f, -1.0f, 1.0f);
    machineGunWearingArrow->SetLocalEulerAngles({0.0f, 0.0f, angle});
    machineGunWearingBg->SetFillAmount(stateTimer);
}

void DroneGameplayScreen::UpdateRocketAimSlider(float stateTimer, engine::Color color, bool) {
    rocketCooldownSlider->SetFillAmount(stateTimer);
    rocketCooldownSlider->SetColor(color);
    const bool full = stateTimer >= 1.0f;
    // The drag surface is there only at full charge, so a rocket drag cannot begin earlier.
    SetShown(rocketDragHandler, full);
    engine::Transform& button = rocketBtn->GetTransform();
    // Acts only on the change to full. Without the flag, each further call at full charge would
    // start another endless tween and take a scale from mid-pulse as the button's normal size.
    if (full && !_isRocketPulse) {
        _defaultRocketBtnSize = button.LocalScale();
        _rocketPulseTween =
            engine::Tween::Scale(button, _defaultRocketBtnSize * rocketPulseScale, rocketPulseSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        _isRocketPulse = true;
    } else if (!full && _isRocketPulse) {
        // Stopped before the scale is restored, so the tween cannot write over the remembered
        // size.
        _rocketPulseTween.Kill();
        button.SetLocalScale(_defaultRocketBtnSize);
        _isRocketPulse = false;
    }
}

void DroneGameplayScreen::UpdateRocketsAmmoData(float numberInAmmo, float ammoLimit) {
    const int count = TruncatedCount(numberInAmmo);
    // A count equal to the limit means a full load and rebuilds the row, which also fits it to a
    // new limit. With a limit of 4, a count of 4 places four fresh pips, while 3 keeps them and
    // shows the last one empty.
    if (numberInAmmo == ammoLimit) {
        counterRocket->Fill(count);
        return;
    }
    counterRocket->SetNumber(count);
    // An emptied row swells to 1.2 and returns to 1, 0.3 seconds each way. A limit of 0 has
    // already returned above and gives no pulse.
    if (numberInAmmo <= 0.0f) {
        engine::Transform& row = counterRocket->GetTransform();
        // Chained rather than sequenced, so the pulse plays in the row's world whoever calls.
        engine::Tween::Scale(row, emptySalvoRowScale, emptySalvoRowSeconds).OnComplete([&row] {
            engine::Tween::Scale(row, 1.0f, emptySalvoRowSeconds);
        });
    }
}

void DroneGameplayScreen::SwitchToMachineGun(bool isBlockRocket) {
    machineGunBtn->Press();
    rocketBtn->SetInteractable(!isBlockRocket);
    // Leaves currentType as it is, so a later UpdateWeaponSwitchData announces the stored weapon
    // and not necessarily the machine gun.
    _onSwitchDroneWeaponType.Execute(DroneWeaponType::MachineGun);
}

void DroneGameplayScreen::TargetAcquisitionEffect(engine::Color color) {
    rocketFrame->SetColor(color);
}

void DroneGameplayScreen::SpecialRocketCgState(bool state) {
    // Once the game has ended, a request to show the group hides it instead. The flag is read only
    // at the call, so a new game does not bring the group back by itself.
    specialRocketRelatedGroup->SetAlpha(state && !_gameIsEnded ? 1.0f : 0.0f);
}

bool DroneGameplayScreen::IsShootingPressed() const {
    return machineGunDragHandler->isDown;
}

bool DroneGameplayScreen::IsRocketShootingPressed() const {
    return rocketDragHandler->isDown;
}

void DroneGameplayScreen::VisualShootImpulse() {
    aimPanel->Impulse();
}

void DroneGameplayScreen::UpdateWeaponSwitchData() {
    // Runs the look and the other subscribers again for the stored weapon without changing the
    // selection.
    _onSwitchDroneWeaponType.Execute(currentType);
}

void DroneGameplayScreen::ShowZoomState(bool zoomed) {
    // Everything is hidden first, so at most one state is visible afterwards. A list with a single
    // state shows nothing while zoomed.
    for (const auto& state : zoomStates) SetShown(state, false);
    const std::size_t shown = zoomed ? 1 : 0;
    if (shown < zoomStates.size()) SetShown(zoomStates[shown], true);
}

void DroneGameplayScreen::SetArtStrikeGroupShown(bool shown) {
    artStrikeCg->SetAlpha(shown ? 1.0f : 0.0f);
    // Changed together with the alpha, so that an invisible group does not stay interactable.
    artStrikeCg->SetInteractable(shown);
}

void DroneGameplayScreen::PlaySound(const engine::SoundRef& sound) {
    _audioManager->Play(sound.path, soundVolume);
}

int DroneGameplayScreen::ChargesOf(DroneWeaponType type) const {
    const auto* entry = _dataController->Data().GetSpecialWeaponItemData(type);
    // A weapon without a saved entry counts as having no charges, which leads the press handlers
    // to the ad.
    return entry ? entry->AmmoCount : 0;
}

void DroneGameplayScreen::AddEarnedCharge(DroneWeaponType type) {
    auto& data = _dataController->Data();
    auto* entry = data.GetSpecialWeaponItemData(type);
    // A record saved without the weapon's entry still keeps the charge the player watched an ad for.
    if (entry == nullptr) entry = &data.SpecialWeapon.emplace_back(type, 0);
    // At the largest int the count stays put, since adding one more would overflow. A newly
    // created entry goes from 0 to 1 here, and the save below follows in either case.
    if (entry->AmmoCount < std::numeric_limits<int>::max()) ++entry->AmmoCount;
    _dataController->Save();
}

}  // namespace Game::UI
