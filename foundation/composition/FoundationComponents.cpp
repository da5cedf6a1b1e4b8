/*
 * Binds each foundation component type to the text name under which the registry knows it.
 * GameComposition::RegisterComponents calls this first, before the battlefield, drone, battle UI
 * and lobby registrations that fill the same registry. The function keeps no state of its own, and
 * its whole effect is on the registry passed in.
 */
#include "foundation/composition/FoundationComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "foundation/debug/FsmDebugView.h"
#include "foundation/installers/DroneSceneInstaller.h"
#include "foundation/installers/EnvironmentSceneInstaller.h"
#include "foundation/installers/LobbyInstaller.h"
#include "foundation/installers/MainInstaller.h"
#include "foundation/screens/LoadingScreen.h"
#include "foundation/screens/OpenScreenBtn.h"
#include "foundation/screens/ToggleAnimation.h"
#include "foundation/screens/UIDragHandler.h"
#include "foundation/screens/UIElementCameraBlocker.h"
#include "foundation/screens/UIScreen.h"
#include "foundation/screens/UIScreensController.h"
#include "foundation/sound/EngineEventsHandler.h"

namespace Game::Composition {

void RegisterFoundationComponents(engine::ComponentRegistry& registry) {
    // The name is a plain string, separate from the C++ type. Renaming or moving a class therefore
    // leaves the content name as it is, while editing the string changes what content has to
    // write. The names here carry no namespace, although the types come from several.
    registry.Register<UI::UIScreen>("UIScreen");
    registry.Register<UI::LoadingScreen>("LoadingScreen");
    registry.Register<UI::UIScreensController>("UIScreensController");
    registry.Register<UI::OpenScreenBtn>("OpenScreenBtn");
    registry.Register<UI::ToggleAnimation>("ToggleAnimation");
    registry.Register<UI::UIDragHandler>("UIDragHandler");
    registry.Register<UI::UIElementCameraBlocker>("UIElementCameraBlocker");
    registry.Register<Scripts::Infrastructure::EngineEventsHandler>("EngineEventsHandler");
    registry.Register<Scripts::Installers::MainInstaller>("MainInstaller");
    registry.Register<Scripts::Installers::LobbyInstaller>("LobbyInstaller");
    registry.Register<Scripts::Installers::EnvironmentSceneInstaller>("EnvironmentSceneInstaller");
    registry.Register<Scripts::Installers::DroneSceneInstaller>("DroneSceneInstaller");
    registry.Register<Brisko::Fsm::FsmDebugView>("FsmDebugView");
}

}  // namespace Game::Composition
