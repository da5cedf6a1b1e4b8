/*
 * Collects installers, from content or code, and turns them into one scope. Installers may be
 * added until MakeScope runs; it creates the scope, installs them in order and builds it. The
 * scope pointer doubles as the sign that this has happened, and Awake checks it.
 */
#include "engine/di/Context.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiTypes.h"
#include "engine/fields/FieldTable.h"

namespace engine::di {

void Context::DescribeFields(FieldTable<Context>& table) {
    using Installers = std::vector<Ref<IInstaller>>;
    // A context hands its installers to nobody; unresolved entries were reported by the reader already.
    table.Property(
        "installers", [](const Context&) { return Installers{}; },
        [](Context& context, const Installers& installers) {
            for (const Ref<IInstaller>& installer : installers) {
                if (installer) context.AddInstaller(*installer);
            }
        });
}

void Context::AddInstaller(IInstaller& installer) {
    if (scope) {
        throw std::logic_error(TypeName(typeid(*this)) + " on '" + GetGameObject().Path() +
                               "': an installer is added after the scope was built");
    }
    installers.emplace_back(&installer);
}

Scope& Context::MakeScope(std::string name, Scope& parent, ScopeObjects objects) {
    if (scope) throw std::logic_error(scope->Name() + ": the scope is built twice");
    // Stored before the installers run, so an installer that adds another to this context gets the
    // logic_error from AddInstaller. If a later step throws, the pointer stays set and a second
    // MakeScope is refused.
    scope = std::make_unique<Scope>(std::move(name), parent, objects);
    for (std::size_t i = 0; i < installers.size(); ++i) {
        IInstaller* installer = installers[i].Get();
        if (!installer) {
            throw ContainerError(scope->Name() + ": installer " + std::to_string(i) + " of the " +
                                 TypeName(typeid(*this)) + " on '" + GetGameObject().Path() + "' is missing");
        }
        scope->Install(*installer);
    }
    scope->Build();
    return *scope;
}

void Context::DisposeScope() {
    // The pointer is kept after disposal, so GetScope does not go back to null and no second scope
    // can be made.
    if (scope) scope->Dispose();
}

void Context::Awake() {
    if (!scope) {
        throw ContainerError(TypeName(typeid(*this)) + " on '" + GetGameObject().Path() +
                             "' awoke without a scope: its object was placed without the container");
    }
}

}  // namespace engine::di
