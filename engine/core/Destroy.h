#pragma once

// Deferred destruction. The target keeps working (IsDestroying() turns true at once) until the end of
// the frame; then OnDisable (where it was enabled and active) and OnDestroy (where Awake ran) run over
// the subtree, its handles turn false, its owned disposables are released and it leaves the hierarchy.
// Destroying twice is harmless.

namespace engine {

class Component;
class GameObject;

void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
