/*
 * Fills the application scope with services, then screens, and sets the frame rate once the scene
 * starts. Binding order is part of the behaviour, since the initialise and tick hooks follow it,
 * so moving a line can change what a hook finds ready. Construct has to run before Start, which
 * uses the application pointer it stores.
 */
#include "foundation/installers/MainInstaller.h"

#include <memory>

#include "battle-ui/arrows/ArrowsManager.h"
#include "battle-ui/bars/HPBarsController.h"
#include "battle-ui/hud/DroneGameplayScreen.h"
#include "battle-ui/markers/TargetAcquisitionPanel.h"
#include "battle-ui/preview/TextureObjectsRenderingController.h"
#include "battle-ui/screens/BetweenWavesScreen.h"
#include "battle-ui/screens/LoseScreen.h"
#include "battle-ui/screens/RewardItemsScreen.h"
#include "battle-ui/screens/WinScreen.h"
#include "battle-ui/waves/WaveCellsController.h"
#include "battlefield/ticker/BehaviourController.h"
#include "drone/camera/ImpulseController.h"
#include "drone/input/PlayerInput.h"
#include "engine/camera/Camera.h"
#include "engine/di/ScopeBuilder.h"
#include "foundation/data/PlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/events/LevelTimer.h"
#include "foundation/scenes/LevelDraw.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/screens/LoadingScreen.h"
#include "foundation/screens/UICameraBlocker.h"
#include "foundation/screens/UIScreensController.h"
#include "foundation/sound/EngineEventsHandler.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/VibrationController.h"
#include "lobby/screens/LobbyScreen.h"
#include "lobby/settings/SettingsScreen.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/social/SDKController.h"

namespace Game::Scripts::Installers {

void MainInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindFromHierarchy<Infrastructure::EngineEventsHandler>().ResolvedAtStartUp();
    // Its initialise hook is the first of the application scope.
    builder.BindInterfaces<SDKController>();
    // One bus for the whole application, handed over with its ownership. LevelTimer subscribes to
    // it in its initialise hook, and it only hears a battle start that is raised on this same
    // instance.
    builder.BindInstance(std::make_unique<Infrastructure::LevelEvents>());
    builder.BindInterfaces<Infrastructure::BehaviourController, Infrastructure::IBehaviourController>();
    // The scene flow's random draw; it has no hooks, so the hook order is the same with it here.
    builder.BindInterfaces<Infrastructure::LevelDraw, Infrastructure::ILevelDraw>();
    builder.BindInterfaces<Infrastructure::SceneController, Infrastructure::ISceneController>();
    builder.BindInterfaces<Infrastructure::PlayerDataController, Infrastructure::IPlayerDataController>();
    builder.BindInterfaces<PlayerInput, IInput>();
    // Its tick adds the frame's time, so by hook order a tick bound above reads the time up to the
    // previous frame, while one bound below also counts the current frame.
    builder.BindInterfaces<Infrastructure::LevelTimer, Infrastructure::ILevelTimer>();
    // After saved data: its initialise hook reads the loaded record.
    builder.BindInterfaces<AnalyticsController, IAnalyticsController>();
    builder.BindInterfaces<Services::AdsController, Services::IAdsController>().ResolvedAtStartUp();
    builder.BindInterfaces<Infrastructure::VibrationController, Infrastructure::IVibrationController>();
    builder.BindInterfaces<Infrastructure::SoundController, Infrastructure::ISoundController>();
    builder.BindFromHierarchy<Drone::ImpulseController>();
    builder.BindFromHierarchy<engine::Camera>();
    builder.BindFromHierarchy<TextureObjectsRenderingController>();
    // Comes last so that the screens' hooks run after those of the services above.
    InstallUI(builder);
}

// A new screen's place in this list sets where its hooks run among the others. The camera blocker
// is the one entry bound as a class behind an interface instead of being taken from the hierarchy.
void MainInstaller::InstallUI(engine::di::ScopeBuilder& builder) {
    builder.BindFromHierarchy<UI::UIScreensController>().ResolvedAtStartUp();
    builder.BindFromHierarchy<UI::LoadingScreen>();
    builder.BindFromHierarchy<UI::DroneGameplayScreen>();
    builder.BindFromHierarchy<UI::TargetAcquisitionPanel>();
    builder.BindFromHierarchy<UI::LobbyScreen>();
    builder.BindFromHierarchy<UI::ArrowsManager>();
    builder.BindFromHierarchy<UI::WaveCellsController>();
    builder.BindFromHierarchy<UI::SettingsScreen>();
    builder.BindFromHierarchy<UI::HPBarsController>();
    builder.BindFromHierarchy<UI::BetweenWavesScreen>();
    builder.BindFromHierarchy<UI::WinScreen>();
    builder.BindFromHierarchy<UI::LoseScreen>();
    builder.BindFromHierarchy<UI::RewardItemsScreen>();
    builder.BindInterfaces<UI::UICameraBlocker, UI::ICameraBlocker>();
}

void MainInstaller::Construct(engine::IApplication& application) {
    // Keeps the address only; the application service is not owned here.
    _application = &application;
}

void MainInstaller::Start() {
    // Asks for 60 frames a second; the pointer is null until Construct has run.
    _application->SetTargetFrameRate(TargetFrameRate);
}

}  // namespace Game::Scripts::Installers
