/*
 * Teaches the controls in four stages whose number is kept in the saved player data. Start picks
 * the stage, and a stage subscribes to screen, wave and level events that hide buttons, bring them
 * in, point a hand at them and end in IncrementTutorialState, which saves and arms the next one.
 * The subscriptions do the sequencing, so their First and Delay calls are the script of a stage.
 * The battle may be frozen or the time scale changed meanwhile, and tweens that must go on
 * regardless use unscaled time. Construct must run before Start.
 */
#include "battle-ui/tutorial/TutorialController.h"

#include <algorithm>
#include <utility>

#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battle-ui/screens/ScreenMetrics.h"
#include "battlefield/units/UnitController.h"
#include "drone/camera/CameraController.h"
#include "drone/installers/DroneWeaponInstaller.h"
#include "drone/weapons/MachineGunController.h"
#include "drone/weapons/RocketController.h"
#include "engine/camera/PathFollower.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fields/FieldTable.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/configs/DroneWeaponType.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/data/PlayerData.h"
#include "foundation/events/LevelEvents.h"
#include "services/analytics/IAnalyticsController.h"

namespace Game::UI {

namespace {

using engine::TimeKind;
using Scripts::Drone::DroneWeaponType;

constexpr double StageBeginDelaySeconds = 0.1;
constexpr double LookAtEnemiesDelaySeconds = 0.2;
constexpr double ZoomHandDelaySeconds = 2.0;
constexpr float SlideSeconds = 1.5f;
constexpr float PulseSeconds = 0.75f;
constexpr float PulseScale = 1.3f;
constexpr float GrowSeconds = 1.0f;
constexpr float GrowScale = 1.5f;
constexpr float BounceSeconds = 1.2f;
constexpr float BounceScale = 0.65f;
constexpr float HandLoopSeconds = 1.0f;
constexpr float TextFadeSeconds = 1.0f;
constexpr float NightRampSeconds = 1.0f;

engine::Vector3 Uniform(float value) {
    return {value, value, value};
}

}  // namespace

// The strings are the table's names and can differ from the members, as "tutorialText" does for
// _tutorialText.
void TutorialController::DescribeFields(engine::FieldTable<TutorialController>& t) {
    t.Field("minigunBtn", &TutorialController::minigunBtn)
        .Field("rocketBtn", &TutorialController::rocketBtn)
        .Field("machineGunBtn", &TutorialController::machineGunBtn)
        .Field("specialRocketBtn", &TutorialController::specialRocketBtn)
        .Field("nightVisionBtn", &TutorialController::nightVisionBtn)
        .Field("zoomBtn", &TutorialController::zoomBtn)
        .Field("hand", &TutorialController::hand)
        .Field("tutorialText", &TutorialController::_tutorialText);
}

void TutorialController::Construct(Scripts::Infrastructure::IPlayerDataController& dataController,
                                   DroneGameplayScreen& screen, BetweenWavesScreen& betweenWavesScreen,
                                   Scripts::Infrastructure::LevelEvents& levelEvents,
                                   IAnalyticsController& analyticsController, engine::Time& time) {
    _dataController = &dataController;
    _screen = &screen;
    _betweenWavesScreen = &betweenWavesScreen;
    _levelEvents = &levelEvents;
    _analyticsController = &analyticsController;
    _time = &time;
}

// Missing references are gathered into one log line and aren't fatal: the steps test their refs
// again before use.
void TutorialController::Start() {
    std::string missing;
    for (const auto& [name, field] :
         {std::pair{"minigunBtn", &minigunBtn}, std::pair{"rocketBtn", &rocketBtn},
          std::pair{"machineGunBtn", &machineGunBtn}, std::pair{"specialRocketBtn", &specialRocketBtn},
          std::pair{"nightVisionBtn", &nightVisionBtn}, std::pair{"zoomBtn", &zoomBtn}}) {
        if (!*field) missing += std::string(" ") + name;
    }
    if (!hand.IsSet()) missing += " hand";
    if (!missing.empty()) {
        engine::Log::Error("TutorialController on '" + GetGameObject().Path() + "' lacks" + missing +
                           "; the steps that need them are skipped");
    }
    // A finished tutorial subscribes to nothing.
    if (!_dataController->Data().isTutorialDone) ChooseStage();
}

// Arms the subscriptions of the saved stage. A number with no case arms nothing, which is what
// happens once stage 3 has been passed.
void TutorialController::ChooseStage() {
    switch (_dataController->Data().tutorialStage) {
        case 0:
            MiniGunTutorial();
            break;
        case 1:
            RocketTutorial();
            break;
        case 2:
            SpecialDroneTutorial();
            break;
        case 3:
            NightModeTutorial();
            break;
        default:
            break;
    }
}

// Saves before arming the next stage, so a restart resumes there. The next stage is armed at once,
// and its subscriptions wait for events still to come.
void TutorialController::IncrementTutorialState() {
    Scripts::Infrastructure::PlayerData& data = _dataController->Data();
    data.tutorialStage += 1;
    if (data.tutorialStage > LastStage) data.isTutorialDone = true;
    _dataController->Save();
    ChooseStage();
}

// --- machine gun ---

void TutorialController::MiniGunTutorial() {
    // Hidden now and once more in BeginMiniGunStage, so a button turned on while the screen starts
    // to open is turned off again.
    SetActive(nightVisionBtn, false);
    SetActive(specialRocketBtn, false);
    SetActive(rocketBtn, false);
    _screen->OnScreenOpenStart().First().Delay(StageBeginDelaySeconds).Subscribe(*this, [this] {
        BeginMiniGunStage();
    });
}

void TutorialController::BeginMiniGunStage() {
    SendStart(TutorialSteps::MachineGunShoot);
    SetActive(nightVisionBtn, false);
    SetActive(specialRocketBtn, false);
    SetActive(rocketBtn, false);
    // Two events can end this stage, the wave's end and the end of the slide below. The first one
    // raises the stage to 1, and the test for 0 makes the later one do nothing, so no stage is
    // skipped.
    _levelEvents->OnWaveEnd().First().Subscribe(*this, [this](const auto&) {
        if (_dataController->Data().tutorialStage == 0) IncrementTutorialState();
    });
    engine::RectTransform* button = minigunBtn.Get();
    if (button == nullptr) {
        // Without the button the stage still moves on, as its slide would have ended it.
        if (_dataController->Data().tutorialStage == 0) IncrementTutorialState();
        SendEnd(TutorialSteps::MachineGunShoot);
        return;
    }
    // Taken before the button is moved, since the slide and the pulse return to it. With y 100 and
    // a screen height of 1000 the button starts at -1900 and slides back to 100.
    const Placement placement = PlacementOf(*button);
    button->SetAnchoredPosition(placement.anchoredPosition - engine::Vector2(0.0f, 2.0f * ScreenSize().y));
    // The slide, the swell and the shrink follow one another, so the hand appears after 1.5 + 0.75
    // + 0.75 = 3 s.
    engine::Tween::AnchoredMove(*button, placement.anchoredPosition, SlideSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this, button, placement] {
            engine::Tween::Scale(button->GetGameObject().GetTransform(), Uniform(PulseScale), PulseSeconds)
                .SetEase(engine::Ease::InSine)
                .OnComplete([this, button, placement] {
                    engine::Tween::Scale(button->GetGameObject().GetTransform(), placement.scale,
                                         PulseSeconds)
                        .OnComplete([this] {
                            // Looked up when the hand is due, so a gun that appears during the
                            // animation is still found.
                            auto* gun = DroneMachineGun();
                            if (gun == nullptr) {
                                engine::Log::Error(
                                    "TutorialController: no machine gun in the loaded scenes; "
                                    "the shooting hand is not shown");
                                return;
                            }
                            if (machineGunBtn) CreateHand(*machineGunBtn, gun->OnShoot().First(), false);
                        });
                    // Sent at the top of the pulse, 2.25 s in, while the saved stage has already
                    // moved on at the end of the slide.
                    SendEnd(TutorialSteps::MachineGunShoot);
                });
            if (_dataController->Data().tutorialStage == 0) IncrementTutorialState();
        });
}

// --- rocket ---

void TutorialController::RocketTutorial() {
    // The buttons are hidden a second time shortly after the screen starts to open, in case they
    // were turned on in between.
    _screen->OnScreenOpenStart().First().Delay(StageBeginDelaySeconds).Subscribe(*this, [this] {
        SetActive(nightVisionBtn, false);
        SetActive(specialRocketBtn, false);
        SetActive(rocketBtn, false);
    });
    SetActive(nightVisionBtn, false);
    SetActive(specialRocketBtn, false);
    SetActive(rocketBtn, false);
    // The camera turn is a subscription of its own because it is delayed; the one below must act
    // at the click itself, to be listening before the gun's first hit.
    _betweenWavesScreen->OnContinueClick().First().Delay(LookAtEnemiesDelaySeconds).Subscribe(*this, [this] {
        if (auto* rig = GetServices().FindObjectOfType<Scripts::Drone::CameraController>())
            rig->PrepareLookAtEnemie();
    });
    _betweenWavesScreen->OnContinueClick().First().Subscribe(*this, [this] {
        // The button's resting place is recorded now and handed on, because GrowAndSettle moves
        // the button later. Without a button the placement is a default and goes unused.
        const Placement placement = rocketBtn ? PlacementOf(*rocketBtn) : Placement{};
        auto* gun = DroneMachineGun();
        if (gun == nullptr) {
            engine::Log::Error(
                "TutorialController: no machine gun in the loaded scenes; the rocket stage waits");
            return;
        }
        // The first hit after Continue starts the frozen part of the stage.
        gun->OnHit().First().Subscribe(
            *this, [this, placement](const engine::Vector3&) { StartRocketSwitchStep(placement); });
    });
}

// Freezes the battle and waits for the player to switch to rockets. The subscriptions are made
// before the button is tested, so without a button the stage still works and lacks just the
// animation and the hand.
void TutorialController::StartRocketSwitchStep(Placement rocketPlacement) {
    SendStart(TutorialSteps::RocketSwitch);
    if (auto* rig = GetServices().FindObjectOfType<Scripts::Drone::CameraController>()) rig->LookAtTank();
    FreezeBattle();
    // The level's end closes the stage whether it was won or lost, since the result is ignored.
    _levelEvents->OnGameEnd().First().Subscribe(*this, [this](bool) {
        SendEnd(TutorialSteps::RocketShoot);
        IncrementTutorialState();
    });
    // The filter sits inside First, so switching to another weapon doesn't use up the
    // subscription.
    _screen->OnSwitchDroneWeaponType()
        .First([](DroneWeaponType type) { return type == DroneWeaponType::Rocket; })
        .Subscribe(*this, [this](DroneWeaponType) { StartRocketShootStep(); });
    if (!rocketBtn) return;
    engine::RectTransform& button = *rocketBtn;
    // The hand is made when the button has come to rest, because MakeHand aims at where the button
    // is at that moment.
    GrowAndSettle(button, engine::Vector2(0.0f, ScreenSize().y), rocketPlacement,
                  [this, &button] { CreateHand(button, _screen->OnSwitchDroneWeaponType(), false); });
}

void TutorialController::StartRocketShootStep() {
    SendEnd(TutorialSteps::RocketSwitch);
    SendStart(TutorialSteps::RocketShoot);
    auto* launcher = GetServices().FindObjectOfType<Scripts::Drone::RocketController>();
    if (launcher == nullptr) {
        engine::Log::Error(
            "TutorialController: no rocket launcher in the loaded scenes; the battle stays frozen "
            "until the level ends");
        return;
    }
    // The target event comes later, so the launcher is held by a ref and tested again when the
    // event fires.
    engine::Ref<Scripts::Drone::RocketController> launcherRef(launcher);
    launcher->OnTargetAcquisitionEnd().First().Subscribe(*this, [this, launcherRef] {
        if (!launcherRef || !rocketBtn) return;
        CreateHand(*rocketBtn, launcherRef->OnShoot().First(), false);
    });
    // The first rocket ends the freeze, whether or not the hand was shown.
    launcher->OnShoot().First().Subscribe(*this, [this] { ResumeBattle(); });
}

// --- zoom and kamikaze ---

void TutorialController::SpecialDroneTutorial() {
    // At least one charge: charges earned with ads are kept.
    if (auto* charge = _dataController->Data().GetSpecialWeaponItemData(DroneWeaponType::SpecialRocket)) {
        // A count of 0 becomes 1, while 3 stays 3.
        charge->AmmoCount = std::max(charge->AmmoCount, 1);
    } else {
        engine::Log::Error(
            "TutorialController: the saved record has no special-rocket entry; no charge is given");
    }
    // The button then stays hidden until StartKamikazeStep brings it in through GrowAndSettle.
    _screen->OnScreenOpenStart().First().Delay(StageBeginDelaySeconds).Subscribe(*this, [this] {
        SetActive(specialRocketBtn, false);
    });
    // The hand goes at the first zoom change, but the step's end is sent by StartKamikazeStep on
    // Continue, so a player who doesn't zoom isn't held up.
    _screen->OnScreenOpenEnd().First().Delay(ZoomHandDelaySeconds).Subscribe(*this, [this] {
        if (zoomBtn) CreateHand(*zoomBtn, _screen->OnZoomChange(), false);
        SendStart(TutorialSteps::ZoomSwitch);
    });
    SetActive(nightVisionBtn, false);
    _betweenWavesScreen->OnContinueClick().First().Subscribe(*this, [this] { StartKamikazeStep(); });
}

void TutorialController::StartKamikazeStep() {
    SendEnd(TutorialSteps::ZoomSwitch);
    SendStart(TutorialSteps::KamikazeSwitch);
    // Read before GrowAndSettle moves and shrinks the button; the switch handler below restores
    // the scale from it.
    const Placement placement = specialRocketBtn ? PlacementOf(*specialRocketBtn) : Placement{};
    // Game time changes from here, so the button's tweens run on unscaled time to keep their pace.
    // The hand from CreateHand runs on scaled time and follows the change.
    _time->SetTimeScale(KamikazeTimeScale);
    _screen->OnSwitchDroneWeaponType()
        .First([](DroneWeaponType type) { return type == DroneWeaponType::SpecialRocket; })
        .Subscribe(*this, [this, placement](DroneWeaponType) {
            SendEnd(TutorialSteps::KamikazeSwitch);
            // The bounce loops without end, so it is killed before the scale is restored; left
            // running, it would overwrite the restored value.
            bounceTween.Kill();
            if (specialRocketBtn) specialRocketBtn->SetLocalScale(placement.scale);
            _time->SetTimeScale(1.0f);
        });
    // Puts the time scale back even if the player didn't switch, so the change doesn't outlast the
    // level.
    _levelEvents->OnGameEnd().First().Subscribe(*this, [this](bool) {
        _time->SetTimeScale(1.0f);
        IncrementTutorialState();
    });
    if (!specialRocketBtn) return;
    engine::RectTransform& button = *specialRocketBtn;
    // One screen width to the left: with x 800 and a width of 1000 the button starts at -200.
    const engine::Vector2 from = placement.anchoredPosition - engine::Vector2(ScreenSize().x, 0.0f);
    GrowAndSettle(button, from, placement, [this, &button] {
        // Inverted, so the hand comes from below the button.
        CreateHand(button, _screen->OnSwitchDroneWeaponType(), true);
        // Kept in a member so that the switch handler, subscribed earlier, can stop it.
        bounceTween =
            engine::Tween::Scale(button.GetGameObject().GetTransform(), Uniform(BounceScale), BounceSeconds)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetUpdate(TimeKind::Unscaled);
    });
}

// --- night view ---

void TutorialController::NightModeTutorial() {
    // This stage can be armed straight from the end of the kamikaze level, when the endless bounce
    // may still run; it is stopped first so that it can't overwrite the scale set next.
    if (specialRocketBtn) {
        engine::Tween::KillAll(specialRocketBtn->GetGameObject());
        specialRocketBtn->SetLocalScale(Uniform(0.5f));
    }
    _screen->OnScreenOpenStart().First().Subscribe(*this, [this] { BeginNightModeStage(); });
}

// The level's end completes the stage, so it passes even if night vision isn't used or its button
// is missing.
void TutorialController::BeginNightModeStage() {
    _levelEvents->OnGameEnd().First().Subscribe(*this, [this](bool) {
        IncrementTutorialState();
        SendEnd(TutorialSteps::NightVisionSwitch);
    });
    SendStart(TutorialSteps::NightVisionSwitch);
    if (!nightVisionBtn) return;
    engine::RectTransform& button = *nightVisionBtn;
    // GrowAndSettle needs the resting place, and the button is moved as soon as that starts.
    const Placement placement = PlacementOf(button);
    const engine::Vector2 from = placement.anchoredPosition - engine::Vector2(ScreenSize().x, 0.0f);
    // The time-scale ramp starts when the scale-back ends, the hand when the ramp is back at 1.
    GrowAndSettle(button, from, placement, {}, [this, &button] {
        // Growing, settling and the ramp take 1 s each on unscaled time, so the hand comes after
        // about 3 s.
        _time->SetTimeScale(NightViewRampStartTimeScale);
        engine::Tween::MakeFor(GetGameObject(),
                               [this] {
                                   return engine::Tween::Value(
                                       NightViewRampStartTimeScale, 1.0f, NightRampSeconds,
                                       [this](float scale) { _time->SetTimeScale(scale); });
                               })
            .SetUpdate(TimeKind::Unscaled)
            .OnComplete([this, &button] { CreateHand(button, _screen->OnSwitchColorCameraClick(), false); });
    });
}

// --- hands, text and the freeze ---

void TutorialController::CreateHand(engine::RectTransform& defaultPos,
                                    const engine::IObservable<engine::Unit>& disposeEvent, bool isInvert) {
    // Ties a hand to the first event from the given source. MakeHand may return null, which
    // DisposeHandOn accepts, so callers need no test.
    DisposeHandOn(MakeHand(defaultPos, isInvert, TimeKind::Scaled), disposeEvent.First());
}

// Puts a copy of the hand under the gameplay screen, a tenth of the screen height off the target,
// and loops it towards the target. Returns null without a template or when the copy can't be
// placed.
engine::RectTransform* TutorialController::MakeHand(engine::RectTransform& defaultPos, bool isInvert,
                                                    TimeKind kind) {
    if (!hand.IsSet()) return nullptr;
    engine::GameObject& copy = engine::Instantiate(hand.Factory(), _screen->GetTransform());
    auto* handRect = copy.GetComponent<engine::RectTransform>();
    if (handRect == nullptr) {
        engine::Log::Error("TutorialController: the hand template '" + copy.Name() +
                           "' has no RectTransform");
        // The copy is already in the scene, so it has to be removed before giving up.
        engine::Destroy(copy);
        return nullptr;
    }
    // The button's centre, whatever its pivot: a corner pivot would leave the hand beside the button.
    const engine::Vector2 target = defaultPos.WorldCenter();
    // Placed on the target first, so the lift that follows is an offset from it. With a screen
    // height of 1000 the hand starts 100 away, on the negative side when inverted.
    handRect->SetPosition(target);
    const float lift = ScreenSize().y / 10.0f;
    handRect->SetAnchoredPosition(handRect->AnchoredPosition() +
                                  engine::Vector2(0.0f, isInvert ? -lift : lift));
    if (isInvert) {
        const engine::Vector3 euler = handRect->LocalEulerAngles();
        // Half a turn, to match the approach from the other side.
        handRect->SetLocalEulerAngles({euler.x, euler.y, euler.z + 180.0f});
    }
    // This member holds the newest hand's loop and the next hand overwrites it, so DisposeHandOn
    // must run straight after MakeHand to take its copy.
    loopTween = engine::Tween::Move(*handRect, target, HandLoopSeconds)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetUpdate(kind);
    _hands.emplace_back(handRect);
    return handRect;
}

void TutorialController::DisposeHandOn(engine::RectTransform* handRect,
                                       const engine::IObservable<engine::Unit>& disposeEvent) {
    if (handRect == nullptr) return;
    engine::Ref<engine::RectTransform> handRef(handRect);
    // The hand owns its tween: killing it with the hand leaves a later hand's loop running.
    engine::TweenHandle own = loopTween;
    // Shared by both subscriptions below. The loop is killed before its object is destroyed, and
    // the ref is tested in case the hand has already gone.
    auto dismiss = [this, handRef, own] {
        own.Kill();
        if (handRef) engine::Destroy(handRef->GetGameObject());
        std::erase_if(_hands, [](const engine::Ref<engine::RectTransform>& each) { return !each; });
    };
    // Bound to the hand's own object and not to the controller, so the subscription belongs to the
    // thing it removes.
    disposeEvent.Subscribe(handRect->GetGameObject(), dismiss);
    // A level that ends takes its hands with it.
    _levelEvents->OnGameEnd().First().Subscribe(handRect->GetGameObject(), [dismiss](bool) { dismiss(); });
}

// Puts the text on the one shared label, so a second call replaces the first one's words. The
// fades use unscaled time and go on at a changed time scale; the last argument is ignored.
void TutorialController::CreateText(const std::string& text,
                                    const engine::IObservable<engine::Unit>& disposeEvent, bool) {
    if (!_tutorialText) return;
    engine::Text& label = *_tutorialText;
    label.SetText(text);
    engine::Tween::Fade(label, 1.0f, TextFadeSeconds).SetUpdate(TimeKind::Unscaled);
    disposeEvent.First().Subscribe(
        *this, [&label] { engine::Tween::Fade(label, 0.0f, TextFadeSeconds).SetUpdate(TimeKind::Unscaled); });
}

std::size_t TutorialController::HandCount() const {
    // Counts live refs, because the list may still hold hands that are gone until the next
    // dismissal clears them out.
    return static_cast<std::size_t>(std::count_if(
        _hands.begin(), _hands.end(), [](const engine::Ref<engine::RectTransform>& h) { return !!h; }));
}

// Pauses the units present now and remembers them, so ResumeBattle wakes just these. A unit that
// appears later is not paused by this call.
void TutorialController::FreezeBattle() {
    _frozenUnits.clear();
    for (Scripts::Units::UnitController* unit :
         GetServices().FindObjectsOfType<Scripts::Units::UnitController>()) {
        unit->Pause();
        _frozenUnits.emplace_back(unit);
    }
    _frozenPath = GetServices().FindObjectOfType<engine::PathFollower>();
    // Speed 0 holds the follower where it is on the path.
    if (_frozenPath) _frozenPath->SetFollowSpeed(0.0f);
    _frozen = true;
}

void TutorialController::ResumeBattle() {
    // The earlier speed isn't remembered; the follower goes on at the fixed
    // PathFollowerResumeSpeed.
    if (_frozenPath) _frozenPath->SetFollowSpeed(PathFollowerResumeSpeed);
    for (const engine::Ref<Scripts::Units::UnitController>& unit : _frozenUnits) {
        // A unit may have been destroyed during the freeze, so the ref is tested.
        if (unit) unit->Resume();
    }
    _frozenUnits.clear();
    _frozen = false;
}

// Brings a button in: it grows from nothing to 1.5 times at the start point in 1 s, then shrinks
// and moves to its placement together in another 1 s. The two callbacks mark the ends of the move
// and of the shrink. Unscaled time keeps this going at a changed time scale.
void TutorialController::GrowAndSettle(engine::RectTransform& button, engine::Vector2 from,
                                       Placement placement, std::function<void()> moved,
                                       std::function<void()> scaled) {
    // The stages hide their buttons beforehand, so the button has to be turned on here to be seen.
    button.GetGameObject().SetActive(true);
    button.SetAnchoredPosition(from);
    button.SetLocalScale(Uniform(0.0f));
    engine::Tween::Scale(button.GetGameObject().GetTransform(), Uniform(GrowScale), GrowSeconds)
        .SetUpdate(TimeKind::Unscaled)
        .OnComplete([&button, placement, moved = std::move(moved), scaled = std::move(scaled)] {
            engine::TweenHandle scaleBack =
                engine::Tween::Scale(button.GetGameObject().GetTransform(), placement.scale, GrowSeconds)
                    .SetUpdate(TimeKind::Unscaled);
            engine::TweenHandle moveBack =
                engine::Tween::AnchoredMove(button, placement.anchoredPosition, GrowSeconds)
                    .SetUpdate(TimeKind::Unscaled);
            // An empty function means that the caller doesn't wait for this end; the night stage
            // passes one for the move.
            if (scaled) scaleBack.OnComplete(scaled);
            if (moved) moveBack.OnComplete(moved);
        });
}

// --- small helpers ---

Scripts::Drone::MachineGunController* TutorialController::DroneMachineGun() const {
    // Air-defence units carry the same gun class; the drone's is the one its weapon installer binds.
    for (auto* gun : GetServices().FindObjectsOfType<Scripts::Drone::MachineGunController>()) {
        if (gun->GetComponentInParent<Scripts::Installers::DroneWeaponInstaller>(true) != nullptr) return gun;
    }
    // Callers test for null, log it and leave their step out.
    return nullptr;
}

void TutorialController::SetActive(const engine::Ref<engine::RectTransform>& button, bool active) {
    // An unset ref is passed over, so stages can hide buttons without testing them.
    if (button) button->GetGameObject().SetActive(active);
}

// Must be called while the button is at rest; in the middle of a tween it would record a passing
// position as the goal.
TutorialController::Placement TutorialController::PlacementOf(const engine::RectTransform& button) {
    return {button.AnchoredPosition(), button.LocalScale()};
}

engine::Vector2 TutorialController::ScreenSize() const {
    return ScreenSizeOf(*_screen);
}

void TutorialController::SendStart(const char* step) {
    _analyticsController->TutorialStartEvent(step);
}

void TutorialController::SendEnd(const char* step) {
    _analyticsController->TutorialEndEvent(step);
}

}  // namespace Game::UI
