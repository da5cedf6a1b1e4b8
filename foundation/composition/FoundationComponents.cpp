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
namespace {

// The fields every screen is authored with.
template <class Screen>
void DescribeScreen(engine::FieldTable<Screen>& table) {
    table.Field("ScreenType", &UI::UIScreen::ScreenType)
        .Field("openTime", &UI::UIScreen::openTime)
        .Field("openDelay", &UI::UIScreen::openDelay)
        .Field("closeTime", &UI::UIScreen::closeTime)
        .Field("closeDelay", &UI::UIScreen::closeDelay)
        .Method("Open", &UI::UIScreen::Open)
        .Method("Close", &UI::UIScreen::Close);
}

// Components whose collaborators are found on their own object or injected: nothing is authored.
template <class T>
void RegisterWithoutFields(engine::ComponentRegistry& registry, const char* name) {
    registry.Register<T>(name, [](engine::FieldTable<T>&) {});
}

}  // namespace

void RegisterFoundationComponents(engine::ComponentRegistry& registry) {
    registry.Register<UI::UIScreen>("UIScreen", &DescribeScreen<UI::UIScreen>);
    registry.Register<UI::LoadingScreen>("LoadingScreen", [](engine::FieldTable<UI::LoadingScreen>& table) {
        DescribeScreen(table);
        table.Field("progress", &UI::LoadingScreen::progress);
    });
    RegisterWithoutFields<UI::UIScreensController>(registry, "UIScreensController");
    registry.Register<UI::OpenScreenBtn>("OpenScreenBtn", [](engine::FieldTable<UI::OpenScreenBtn>& table) {
        table.Field("_screen", &UI::OpenScreenBtn::_screen);
    });
    RegisterWithoutFields<UI::ToggleAnimation>(registry, "ToggleAnimation");
    RegisterWithoutFields<UI::UIDragHandler>(registry, "UIDragHandler");
    RegisterWithoutFields<UI::UIElementCameraBlocker>(registry, "UIElementCameraBlocker");
    RegisterWithoutFields<Scripts::Infrastructure::EngineEventsHandler>(registry, "EngineEventsHandler");
    RegisterWithoutFields<Scripts::Installers::MainInstaller>(registry, "MainInstaller");
    RegisterWithoutFields<Scripts::Installers::LobbyInstaller>(registry, "LobbyInstaller");
    RegisterWithoutFields<Scripts::Installers::EnvironmentSceneInstaller>(registry, "EnvironmentSceneInstaller");
    RegisterWithoutFields<Scripts::Installers::DroneSceneInstaller>(registry, "DroneSceneInstaller");
    RegisterWithoutFields<Brisko::Fsm::FsmDebugView>(registry, "FsmDebugView");
}

}  // namespace Game::Composition
