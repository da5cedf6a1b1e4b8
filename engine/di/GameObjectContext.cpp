#include "engine/di/GameObjectContext.h"

#include "engine/core/GameObject.h"
#include "engine/di/InjectTree.h"

namespace engine::di {

void GameObjectContext::BuildObjectScope(Scope& parent, std::vector<Scope*>& built) {
    GameObject& object = GetGameObject();
    Scope& made = MakeScope("object '" + object.Path() + "'", parent, ScopeObjects::Subtree(object));
    built.push_back(&made);
    InjectObjectAndBelow(made, object, built);
}

}  // namespace engine::di
