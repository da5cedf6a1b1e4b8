#pragma once

// Gives a scene its scope: on one object of the scene, it names the installers and the scene whose scope
// is the parent. The container system builds it when the scene is built.

#include <string>
#include <vector>

#include "engine/di/Context.h"

namespace engine::di {

class SceneContext : public Context {
public:
    // The context's installers, then "parentScene".
    static void DescribeFields(FieldTable<SceneContext>& table);

    // Content; empty means the start scene's scope, or the project scope for the start scene itself.
    // `activeSceneParent` means the scene that is active when this one is built: a level's gameplay scene
    // sits under whichever environment scene the level was paired with.
    static constexpr const char* activeSceneParent = "@active";
    const std::string& ParentSceneName() const { return parentSceneName; }
    void SetParentSceneName(std::string name) { parentSceneName = std::move(name); }

    // Builds the scene's scope under `parent`, then injects every object of the scene from it (object
    // contexts met on the way build theirs).
    void BuildSceneScope(Scope& parent);
    // Initialise hooks: the scene's scope, then the object scopes built with it, in the order they were
    // built.
    void InitializeScopes();

private:
    std::string parentSceneName;
    // Built with the scene, waiting for their initialise hooks.
    std::vector<Scope*> objectScopes;
};

}  // namespace engine::di
