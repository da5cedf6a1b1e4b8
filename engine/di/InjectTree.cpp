#include "engine/di/InjectTree.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/GameObjectContext.h"
#include "engine/di/IInjectable.h"
#include "engine/di/Resolver.h"

namespace engine::di {

void InjectTree(Scope& scope, GameObject& root, std::vector<Scope*>& built) {
    if (auto* context = root.GetComponent<GameObjectContext>()) {
        context->BuildObjectScope(scope, built);
        return;
    }
    InjectObjectAndBelow(scope, root, built);
}

void InjectObjectAndBelow(Scope& scope, GameObject& object, std::vector<Scope*>& built) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (auto* injectable = dynamic_cast<IInjectable*>(&component)) {
            Resolver resolver(scope, TypeName(typeid(component)) + " on '" + object.Path() + "'");
            injectable->Construct(resolver);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) InjectTree(scope, object.GetChild(i), built);
}

}  // namespace engine::di
