#include "lobby/composition/LobbyComponents.h"

#include "engine/camera/Camera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/di/Resolver.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/IApplication.h"
#include "foundation/configs/DronesConfig.h"
#include "foundation/configs/EffectsConfig.h"
#include "foundation/configs/SceneConfig.h"
#include "foundation/data/IPlayerDataController.h"
#include "foundation/events/LevelEvents.h"
#include "foundation/sound/ISoundController.h"
#include "foundation/sound/IVibrationController.h"
#include "lobby/debug/AdminPanel.h"
#include "lobby/flow/LobbyMeshSlider.h"
#include "lobby/model/DroneViewSlot.h"
#include "lobby/model/PlayerDroneView.h"
#include "lobby/progression/ProgressionCellsController.h"
#include "lobby/screens/BoosterBtn.h"
#include "lobby/screens/ContactItemCanvas.h"
#include "lobby/screens/DroneChooseButton.h"
#include "lobby/screens/LobbyScreen.h"
#include "lobby/screens/MoneyPanel.h"
#include "lobby/settings/SettingsScreen.h"
#include "lobby/shelf/ContactItem.h"
#include "lobby/shelf/ContactItemsPanel.h"
#include "lobby/shelf/ContactZone.h"
#include "lobby/tutorial/LobbyTutorial.h"
#include "services/ads/IAdsController.h"
#include "services/analytics/IAnalyticsController.h"

namespace Game::Composition {

void RegisterLobbyComponents(engine::ComponentRegistry& registry) {
    // The lobby screen and its parts, in the start scene.
    registry.Register<UI::LobbyScreen>("LobbyScreen");
    registry.Register<UI::BoosterBtn>("BoosterBtn");
    registry.Register<UI::MoneyPanel>("MoneyPanel");
    registry.Register<UI::DroneChooseButton>("DroneChooseButton");

    // The shelf, its items and their cards, and the drop zone.
    registry.Register<Scripts::Lobby::ContactItemsPanel>("ContactItemsPanel");
    registry.Register<Scripts::Lobby::ContactItem>("ContactItem");
    registry.Register<UI::ContactItemCanvas>("ContactItemCanvas");
    registry.Register<Scripts::Lobby::ContactZone>("ContactZone");

    // The lobby flow's gauges, and the player's drone model with its weapon mounts.
    registry.Register<UI::LobbyMeshSlider>("LobbyMeshSlider");
    registry.Register<Scripts::Units::PlayerDroneView>("PlayerDroneView");
    registry.Register<Scripts::Units::DroneViewSlot>("DroneViewSlot");

    // The level strip on the lobby screen, and the lobby's tutorial hand.
    registry.Register<UI::ProgressionCellsController>("ProgressionCellsController");
    registry.Register<Scripts::Lobby::LobbyTutorial>("LobbyTutorial");

    // The settings screen and the testers' panel, in the start scene.
    registry.Register<UI::SettingsScreen>("SettingsScreen");
    registry.Register<UI::AdminPanel>("AdminPanel");
}

}  // namespace Game::Composition
