#include "foundation/installers/LobbyInstaller.h"

#include "engine/di/ScopeBuilder.h"
#include "lobby/shelf/ContactItemsPanel.h"

namespace Game::Scripts::Installers {

void LobbyInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindFromHierarchy<Lobby::ContactItemsPanel>();
}

}  // namespace Game::Scripts::Installers
