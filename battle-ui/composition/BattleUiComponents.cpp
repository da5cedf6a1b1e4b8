/*
 * Enters the battle interface's component types in a registry, each under a string name. The work
 * is a flat run of independent calls on the registry passed in, grouped by the part of the
 * interface they serve, and nothing is kept here afterwards. Each name repeats its class name
 * without the namespace, so types from UI and Scripts share one set of keys.
 */
#include "battle-ui/composition/BattleUiComponents.h"

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/arrows/QuestPointer.h"
#include "battle-ui/bars/HPBar.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battle-ui/crosshair/MachineGunAimPanel.h"
#include "battle-ui/feedback/ComboCounter.h"
#include "battle-ui/feedback/HitReactor.h"
#include "battle-ui/feedback/MovementAimScaler.h"
#include "battle-ui/hud/Counter.h"
#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/hud/HudKeyShortcuts.h"
#include "battle-ui/markers/FollowAcquisitionPoint.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "battle-ui/preview/TextureObjectsRenderingController.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battle-ui/screens/LoseScreen.h"
#include "battle-ui/screens/MoneyEffect.h"
#include "battle-ui/screens/RewardBtn.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "battle-ui/screens/WinScreen.h"
#include "battle-ui/screens/WinScreenWidgets.h"
#include "battle-ui/tutorial/TutorialController.h"
#include "battle-ui/waves/ProgressionCell.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/IApplication.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/PlayerConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/scenes/ISceneController.h"
#include "services/ads/IAdsController.h"
#include "services/analytics/IAnalyticsController.h"

namespace Game::Composition {

// The compiler checks the template argument but not the string: a misspelt name still builds, and
// renaming a class leaves its key as it was. A new component needs both its header above and a
// line here, and its key should differ from those already used.
void RegisterBattleUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<UI::DroneGameplayScreen>("DroneGameplayScreen");
    registry.Register<UI::Counter>("Counter");
    registry.Register<UI::HudKeyShortcuts>("HudKeyShortcuts");
    registry.Register<UI::MachineGunAimPanel>("MachineGunAimPanel");
    registry.Register<UI::BetweenWavesScreen>("BetweenWavesScreen");
    registry.Register<UI::WaveCellsController>("WaveCellsController");
    registry.Register<UI::ProgressionCell>("ProgressionCell");

    // Off-screen arrows.
    registry.Register<UI::ArrowsManager>("ArrowsManager");
    // This is the component that follows units. Window_QuestPointer has a nested struct with the
    // same short name, but that is a plain record and not a component, so it needs no entry.
    registry.Register<UI::QuestPointer>("QuestPointer");

    // Result screens and unlock windows.
    registry.Register<UI::WinScreen>("WinScreen");
    registry.Register<UI::RewardBtn>("RewardBtn");
    registry.Register<UI::MoneyEffect>("MoneyEffect");
    // No header above is named after EnemyDestroyedCell, StarsPanel or RewardWindow; their
    // declarations come in through headers with other names, so an include that seems unrelated
    // may still be needed.
    registry.Register<UI::EnemyDestroyedCell>("EnemyDestroyedCell");
    registry.Register<UI::StarsPanel>("StarsPanel");
    registry.Register<UI::LoseScreen>("LoseScreen");
    registry.Register<UI::RewardItemsScreen>("RewardItemsScreen");
    registry.Register<UI::RewardWindow>("RewardWindow");
    // This type lives in Game::Scripts, unlike its neighbours from Game::UI. Both short prefixes
    // resolve because this function is itself inside namespace Game.
    registry.Register<Scripts::TextureObjectsRenderingController>("TextureObjectsRenderingController");

    // Health bars.
    registry.Register<UI::HPBarsController>("HPBarsController");
    // Registered separately from its controller because the two sit on different objects:
    // HPBarsController looks for an HPBar on each template copy and discards the copy when there
    // is none.
    registry.Register<UI::HPBar>("HPBar");

    // Rocket lock markers.
    registry.Register<UI::TargetAcquisitionPanel>("TargetAcquisitionPanel");
    registry.Register<UI::FollowAcquisitionPoint>("FollowAcquisitionPoint");

    // Battle feedback.
    registry.Register<UI::MovementAimScaler>("MovementAimScaler");
    registry.Register<UI::ComboCounter>("ComboCounter");
    registry.Register<UI::HitReactor>("HitReactor");

    // The in-battle tutorial.
    registry.Register<UI::TutorialController>("TutorialController");
}

}  // namespace Game::Composition
