/*
 * Builds an object's own scope over its subtree, then injects that subtree from it.
 */
#include "engine/di/GameObjectContext.h"

#include "engine/core/GameObject.h"
#include "engine/di/InjectTree.h"
#include "engine/fields/FieldTable.h"

namespace engine::di {

void GameObjectContext::DescribeFields(FieldTable<GameObjectContext>& table) {
    table.Inherit<Context>();
}

void GameObjectContext::BuildObjectScope(Scope& parent, std::vector<Scope*>& built) {
    GameObject& object = GetGameObject();
    Scope& made = MakeScope("object '" + object.Path() + "'", parent, ScopeObjects::Subtree(object));
    // Added before going deeper, so an outer scope stands before the inner ones in the list.
    built.push_back(&made);
    InjectObjectAndBelow(made, object, built);
}

}  // namespace engine::di
