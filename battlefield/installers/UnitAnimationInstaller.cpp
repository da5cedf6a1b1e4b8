/*
 * Animation controllers are bound as a list, so one model may carry several, while the animator is
 * bound as a single component.
 */
#include "battlefield/installers/UnitAnimationInstaller.h"

#include "battlefield/animation/UnitAnimationController.h"
#include "engine/animation/Animator.h"
#include "engine/di/ScopeBuilder.h"

namespace Game::Scripts::Installers {

void UnitAnimationInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindListFromChildren<Units::UnitAnimationController>();
    builder.BindFromChildren<engine::Animator>();
}

}  // namespace Game::Scripts::Installers
