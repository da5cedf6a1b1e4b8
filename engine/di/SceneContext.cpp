/*
 * Builds a scope for the scene its object is in, injects the scene's roots from it, and later runs
 * the initialise hooks. BuildSceneScope has to come first, as it makes the scope and fills the
 * list that InitializeScopes works through.
 */
#include "engine/di/SceneContext.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/InjectTree.h"
#include "engine/fields/FieldTable.h"
#include "engine/scene/Scene.h"

namespace engine::di {

void SceneContext::DescribeFields(FieldTable<SceneContext>& table) {
    table.Inherit<Context>().Property("parentScene", &SceneContext::ParentSceneName,
                                      &SceneContext::SetParentSceneName);
}

void SceneContext::BuildSceneScope(Scope& parent) {
    Scene* scene = SceneOf(GetGameObject());
    if (!scene) throw std::logic_error("SceneContext on '" + GetGameObject().Path() + "' is in no scene");
    Scope& made = MakeScope("scene '" + scene->Name() + "'", parent, ScopeObjects::Scene(*scene));
    for (GameObject* root : scene->Roots()) InjectTree(made, *root, objectScopes);
}

void SceneContext::InitializeScopes() {
    Scope* scope = GetScope();
    if (!scope)
        throw std::logic_error("SceneContext on '" + GetGameObject().Path() + "': initialised before built");
    scope->Initialize();
    // The list is taken out of the member before the hooks run, so it is empty afterwards even
    // when one throws.
    for (Scope* objectScope : std::exchange(objectScopes, {})) objectScope->Initialize();
}

}  // namespace engine::di
