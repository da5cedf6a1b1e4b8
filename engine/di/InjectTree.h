#pragma once

// Injection of a placed tree: every component whose class has a Construct gets it from the scope in
// force where it sits (through the world's ComponentInjectors), depth-first; an object with a
// GameObjectContext starts a child scope for its subtree. A class nobody registered is a ContainerError.

#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::di {

class Scope;

// Scopes built on the way are appended to `built`, parents first, for their initialise hooks.
void InjectTree(Scope& scope, GameObject& root, std::vector<Scope*>& built);

// `object`'s own components and its subtree from `scope`, whatever context sits on `object`: the step
// an object context takes once its scope is built.
void InjectObjectAndBelow(Scope& scope, GameObject& object, std::vector<Scope*>& built);

}  // namespace engine::di
