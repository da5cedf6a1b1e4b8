/*
 * Injects an object tree depth first, switching scope wherever an object has a GameObjectContext.
 * InjectTree makes that choice for each object; InjectObjectAndBelow handles the object's
 * components, then sends each child back through InjectTree.
 */
#include "engine/di/InjectTree.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/TypeName.h"
#include "engine/di/ComponentInjectors.h"
#include "engine/di/DiTypes.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/Resolver.h"
#include "engine/di/Scope.h"

namespace engine::di {

void InjectTree(Scope& scope, GameObject& root, std::vector<Scope*>& built) {
    if (auto* context = root.GetComponent<GameObjectContext>()) {
        // The context injects its object and everything below from its new scope, so going on here
        // would inject them again from the outer one. It calls InjectObjectAndBelow rather than
        // InjectTree, which would find the same context and try to build its scope twice.
        context->BuildObjectScope(scope, built);
        return;
    }
    InjectObjectAndBelow(scope, root, built);
}

namespace {

void InjectComponent(Scope& scope, Component& component) {
    const std::string target = TypeName(typeid(component)) + " on '" + component.GetGameObject().Path() + "'";
    const ComponentInjectors* injectors = scope.GetServices().Find<ComponentInjectors>();
    const ComponentInjectors::Injector inject = injectors ? injectors->Find(component) : nullptr;
    if (!inject) {
        throw ContainerError(
            target + " needs " + component.InjectionNeeds() +
            ", but its class was never registered for injection (ComponentRegistry::Register, "
            "or the world's ComponentInjectors)");
    }
    Resolver resolver(scope, target);
    inject(component, resolver);
    // Marked only once the injector has returned; if it throws, the component stays unmarked.
    component.MarkInjected();
}

}  // namespace

void InjectObjectAndBelow(Scope& scope, GameObject& object, std::vector<Scope*>& built) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (component.NeedsInjection()) InjectComponent(scope, component);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) InjectTree(scope, object.GetChild(i), built);
}

}  // namespace engine::di
