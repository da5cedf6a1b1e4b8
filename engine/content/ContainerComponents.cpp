#include "engine/content/ContainerComponents.h"

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/IInstaller.h"
#include "engine/di/SceneContext.h"

namespace engine {
namespace {

using Installers = std::vector<Ref<di::IInstaller>>;

// A context hands its installers to nobody, so the list reads back empty; what content lists is added
// in order. Unresolved entries were reported by the reader already.
template <class Context>
void DescribeInstallers(FieldTable<Context>& table) {
    table.Property(
        "installers", [](const Context&) { return Installers{}; },
        [](Context& context, const Installers& installers) {
            for (const Ref<di::IInstaller>& installer : installers) {
                if (installer) {
                    context.AddInstaller(*installer);
                }
            }
        });
}

}  // namespace

void RegisterContainerComponents(ComponentRegistry& registry) {
    registry.Register<di::SceneContext>("SceneContext", [](FieldTable<di::SceneContext>& table) {
        DescribeInstallers(table);
        table.Property("parentScene", &di::SceneContext::ParentSceneName,
                       &di::SceneContext::SetParentSceneName);
    });
    registry.Register<di::GameObjectContext>(
        "GameObjectContext", [](FieldTable<di::GameObjectContext>& table) { DescribeInstallers(table); });
}

}  // namespace engine
