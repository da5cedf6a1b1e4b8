#pragma once

// Implemented by components that react to trigger overlaps of a collider on their object: the physics
// system calls it on both objects, each told about the other collider.

namespace engine {

class Collider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Collider& other) { static_cast<void>(other); }
    virtual void OnTriggerExit(Collider& other) { static_cast<void>(other); }
};

}  // namespace engine
