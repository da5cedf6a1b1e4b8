#include "foundation/installers/LobbyInstaller.h"

#include "engine/di/ScopeBuilder.h"
#include "lobby/flow/LobbyController.h"
#include "lobby/flow/LobbyMeshSlider.h"
#include "lobby/model/PlayerDroneView.h"
#include "lobby/shelf/ContactItemsPanel.h"

namespace Game::Scripts::Installers {

void LobbyInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindListFromHierarchy<UI::LobbyMeshSlider>();
    // Known only by its roles: it runs the visit from the scope's initialise phase to its dispose.
    builder.BindInterfaces<Lobby::LobbyController>();
    builder.BindFromHierarchy<Lobby::ContactItemsPanel>();
    builder.BindFromHierarchy<Units::PlayerDroneView>();
}

}  // namespace Game::Scripts::Installers
