/*
 * Holds the parts of the builder that do not depend on the bound type: handing a finished binding
 * to the scope, and the content errors. The templates in the header call Add while installing,
 * whereas the count is checked later, when the binding's components are looked up.
 */
#include "engine/di/ScopeBuilder.h"

#include <cstddef>

#include "engine/di/DiTypes.h"

namespace engine::di {

namespace {

// "'A', 'B' and 'C'".
std::string QuotedPaths(const std::vector<Component*>& found) {
    std::string text;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i > 0) text += i + 1 == found.size() ? " and " : ", ";
        // An entry is null when the found object is not a Component, and shows as '?'. With three
        // entries the separators are ", " and then " and ".
        text += "'" + (found[i] ? found[i]->GetGameObject().Path() : std::string("?")) + "'";
    }
    return text;
}

}  // namespace

Binding& ScopeBuilder::Add(BindingKind kind, std::string boundClass, std::string description,
                           Binding::Shape shape, bool madeAtBuild, Binding::Make make) {
    // The installer's class is copied, not moved, because one builder adds many bindings.
    return scope.AddBinding(
        std::make_unique<Binding>(std::move(description), shape, madeAtBuild, std::move(make),
                                  Binding::Origin{installerClass, std::move(boundClass), kind}));
}

void ScopeBuilder::RequireCount(const std::string& scopeName, const std::string& description,
                                const std::vector<Component*>& found, bool single) {
    // Lists accept any number, including none.
    if (!single || found.size() == 1) return;
    if (found.empty())
        throw ContainerError(scopeName + ": " + description + ": none found, inactive objects included");
    throw ContainerError(scopeName + ": " + description + ": " + std::to_string(found.size()) +
                         " found where one is bound, on " + QuotedPaths(found));
}

void ScopeBuilder::ThrowNoObjects(const std::string& scopeName, const std::string& description) {
    throw ContainerError(scopeName + ": " + description + ": this scope has no objects");
}

GameObject& ScopeBuilder::InstallerObject(const std::string& description) const {
    // Called while binding, so the error appears during installation rather than at Build.
    if (!installerObject) {
        throw ContainerError(scope.Name() + ": " + description +
                             ": the installer is not a component, so it has no object");
    }
    return *installerObject;
}

}  // namespace engine::di
