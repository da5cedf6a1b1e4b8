#pragma once

// The in-battle tutorial: four stages over the first battles (machine gun, rocket, zoom and kamikaze,
// night view), run on the HUD from the outside. Buttons are hidden, fly in and pulse; a pointing hand
// moves towards a button until the player uses it. The stage reached is saved, so a restart goes on
// where it stopped. The battle's own objects (guns, camera rig, units, path follower) live in the battle
// scopes and are looked up by type when a stage needs them.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class RectTransform;
class Text;
class Time;
}  // namespace engine

namespace Game::Scripts::Infrastructure {
class IPlayerDataController;
class LevelEvents;
}  // namespace Game::Scripts::Infrastructure

namespace Game {
class IAnalyticsController;
}  // namespace Game

namespace Game::Scripts::Units {
class UnitController;
}  // namespace Game::Scripts::Units

namespace engine {
class PathFollower;
}  // namespace engine

namespace Game::Scripts::Drone {
class MachineGunController;
}  // namespace Game::Scripts::Drone

namespace Game::UI {

class BetweenWavesScreen;
class DroneGameplayScreen;

// The analytics names of the tutorial's steps, spelt as the reports expect them.
namespace TutorialSteps {
inline constexpr const char* MachineGunShoot = "Tutorial_Level_1_Game_Step_MuchinegunShoot";
inline constexpr const char* RocketSwitch = "Tutorial_Level_1_Game_Step_RocketSwitch";
inline constexpr const char* RocketShoot = "Tutorial_Level_1_Game_Step_RocketShoot";
inline constexpr const char* ZoomSwitch = "Tutorial_Level_2_Game_Step_ZoomSwitch";
inline constexpr const char* KamikazeSwitch = "Tutorial_Level_2_Game_Step_KamikadzeSwitch";
inline constexpr const char* NightVisionSwitch = "Game_Step_NightvisionSwitch";
}  // namespace TutorialSteps

class TutorialController final : public engine::Component {
public:
    static constexpr int LastStage = 3;
    // The path follower's speed when the rocket stage's freeze ends.
    static constexpr float PathFollowerResumeSpeed = 7.0f;
    static constexpr float KamikazeTimeScale = 0.1f;
    static constexpr float NightViewRampStartTimeScale = 0.02f;

    static void DescribeFields(engine::FieldTable<TutorialController>& t);

    void Construct(Scripts::Infrastructure::IPlayerDataController& dataController,
                   DroneGameplayScreen& screen, BetweenWavesScreen& betweenWavesScreen,
                   Scripts::Infrastructure::LevelEvents& levelEvents,
                   IAnalyticsController& analyticsController, engine::Time& time);

    // Authored with the content: HUD elements and the hand's template.
    engine::Ref<engine::RectTransform> minigunBtn;
    engine::Ref<engine::RectTransform> rocketBtn;
    engine::Ref<engine::RectTransform> machineGunBtn;
    engine::Ref<engine::RectTransform> specialRocketBtn;
    engine::Ref<engine::RectTransform> nightVisionBtn;
    engine::Ref<engine::RectTransform> zoomBtn;
    engine::TemplateHandle hand;
    engine::Ref<engine::Text> _tutorialText;

    // Sets up the saved stage; the stage then runs on events.
    void ChooseStage();
    // The next stage, saved, and set up at once.
    void IncrementTutorialState();

    // A hand at defaultPos until the first value of disposeEvent (or the level's end). A command without
    // payload moves its hand on scaled time; one with a payload on unscaled time.
    void CreateHand(engine::RectTransform& defaultPos, const engine::IObservable<engine::Unit>& disposeEvent,
                    bool isInvert);
    template <class T>
    void CreateHand(engine::RectTransform& defaultPos, const engine::IObservable<T>& disposeEvent,
                    bool isInvert) {
        DisposeHandOn(MakeHand(defaultPos, isInvert, engine::TimeKind::Unscaled),
                      disposeEvent.First().Select([](const T&) { return engine::Unit{}; }));
    }
    // A tutorial line that fades in, and out at the first value of disposeEvent; no stage uses it.
    void CreateText(const std::string& text, const engine::IObservable<engine::Unit>& disposeEvent,
                    bool isInvert);

    // The hands on screen now (tests and the debug view).
    std::size_t HandCount() const;
    bool IsFrozen() const { return _frozen; }

protected:
    void Start() override;

private:
    struct Placement {
        engine::Vector2 anchoredPosition;
        engine::Vector3 scale;
    };

    void MiniGunTutorial();
    void BeginMiniGunStage();
    void RocketTutorial();
    void StartRocketSwitchStep(Placement rocketPlacement);
    void StartRocketShootStep();
    void SpecialDroneTutorial();
    void StartKamikazeStep();
    void NightModeTutorial();
    void BeginNightModeStage();

    engine::RectTransform* MakeHand(engine::RectTransform& defaultPos, bool isInvert, engine::TimeKind kind);
    void DisposeHandOn(engine::RectTransform* handRect,
                       const engine::IObservable<engine::Unit>& disposeEvent);
    void FreezeBattle();
    void ResumeBattle();
    // Shows a hidden button growing from nothing at `from`, then settles it back; `moved` runs when
    // the move back ends, `scaled` when the scale back ends (either may be empty). All on unscaled time.
    void GrowAndSettle(engine::RectTransform& button, engine::Vector2 from, Placement placement,
                       std::function<void()> moved, std::function<void()> scaled = {});
    // The drone's gun among the guns of the loaded scenes; null when none.
    Scripts::Drone::MachineGunController* DroneMachineGun() const;
    static void SetActive(const engine::Ref<engine::RectTransform>& button, bool active);
    static Placement PlacementOf(const engine::RectTransform& button);
    engine::Vector2 ScreenSize() const;
    void SendStart(const char* step);
    void SendEnd(const char* step);

    Scripts::Infrastructure::IPlayerDataController* _dataController = nullptr;
    DroneGameplayScreen* _screen = nullptr;
    BetweenWavesScreen* _betweenWavesScreen = nullptr;
    Scripts::Infrastructure::LevelEvents* _levelEvents = nullptr;
    IAnalyticsController* _analyticsController = nullptr;
    engine::Time* _time = nullptr;

    engine::TweenHandle loopTween;
    engine::TweenHandle bounceTween;
    std::vector<engine::Ref<engine::RectTransform>> _hands;
    std::vector<engine::Ref<Scripts::Units::UnitController>> _frozenUnits;
    engine::Ref<engine::PathFollower> _frozenPath;
    bool _frozen = false;
};

}  // namespace Game::UI
