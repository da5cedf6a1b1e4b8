#pragma once

// The base of the components that give a part of the hierarchy a scope of its own: the installers that
// fill it, run in list order, and the scope, which it owns.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInstaller.h"
#include "engine/di/Scope.h"
#include "engine/di/ScopeObjects.h"
#include "engine/fields/FieldTableFwd.h"

namespace engine::di {

class Context : public Component {
public:
    // "installers": what content lists is added in order (the list reads back empty).
    static void DescribeFields(FieldTable<Context>& table);

    // Installers are components (usually on this object or below it); one destroyed before the scope is
    // built is an error then.
    void AddInstaller(IInstaller& installer);
    // Null until built.
    Scope* GetScope() const { return scope.get(); }
    // Tears the scope down (dispose hooks); harmless twice.
    void DisposeScope();

protected:
    // Makes the scope under `parent` and fills it with the installers, in order, then builds it.
    Scope& MakeScope(std::string name, Scope& parent, ScopeObjects objects);

    // Its object must have been placed through the container (scene load, instantiation through a scope).
    void Awake() override;
    void OnDestroy() override { DisposeScope(); }

private:
    std::vector<Ref<IInstaller>> installers;
    std::unique_ptr<Scope> scope;
};

}  // namespace engine::di
