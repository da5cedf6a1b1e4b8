#pragma once

// The scope of one unit: its detector and effects from the objects set in content, the ragdoll's rigid
// bodies, its navigation agent, its body and its weapon.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInstaller.h"
#include "engine/fields/FieldTableFwd.h"

namespace Game::Scripts::Units {
class UnitDetector;
class UnitEffectController;
}  // namespace Game::Scripts::Units

namespace Game::Scripts::Installers {

class UnitInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    static void DescribeFields(engine::FieldTable<UnitInstaller>& table);

    void InstallBindings(engine::di::ScopeBuilder& builder) override;

private:
    // Left out in content: the first one below the installer, as authoring fills it.
    engine::Ref<Units::UnitDetector> _detector;
    engine::Ref<Units::UnitEffectController> _effectController;
};

}  // namespace Game::Scripts::Installers
