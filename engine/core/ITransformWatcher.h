#pragma once

// A system that mirrors objects elsewhere (the physics world) and wants to touch only those that
// changed: it hears when a watched object's world pose or scale changes, its own or through an
// ancestor, and when its layer changes.

namespace engine {

class Transform;

class ITransformWatcher {
public:
    // Heard once per change of pose after the watcher last read the world matrix (LocalToWorldMatrix),
    // so a watcher reads it when it takes the change in; heard at every change of layer.
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~ITransformWatcher() = default;
};

}  // namespace engine
