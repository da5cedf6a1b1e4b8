/*
 * Adds three single-component bindings to the builder passed in and keeps nothing on the
 * installer; the weapon, detector and effects types are the same ones a unit's scope binds.
 */
#include "battlefield/installers/TurretInstaller.h"

#include "battlefield/units/ShootingController.h"
#include "battlefield/units/UnitDetector.h"
#include "battlefield/units/UnitEffectController.h"
#include "engine/di/ScopeBuilder.h"

namespace Game::Scripts::Installers {

void TurretInstaller::InstallBindings(engine::di::ScopeBuilder& builder) {
    builder.BindFromChildren<Units::ShootingController>();
    builder.BindFromChildren<Units::UnitDetector>();
    builder.BindFromChildren<Units::UnitEffectController>();
}

}  // namespace Game::Scripts::Installers
