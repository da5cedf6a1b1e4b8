#pragma once

// Gives an object and its subtree a scope of their own (a unit, a turret, a building), built when the
// scope above injects the tree and torn down with the object or with that scope.

#include <vector>

#include "engine/di/Context.h"

namespace engine::di {

class GameObjectContext : public Context {
public:
    static void DescribeFields(FieldTable<GameObjectContext>& table);

    // Builds the scope under `parent` and injects this object and its subtree from it; the scope and
    // those built below it are appended to `built`, for their initialise hooks.
    void BuildObjectScope(Scope& parent, std::vector<Scope*>& built);
};

}  // namespace engine::di
