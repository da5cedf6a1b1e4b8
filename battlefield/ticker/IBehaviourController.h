#pragma once

// Spreads the units' state-machine steps over 10 frames: each registered action runs once every 10th
// frame until its owner's object is destroyed.

#include <functional>

namespace engine {
class Component;
}  // namespace engine

namespace Game::Scripts::Infrastructure {

class IBehaviourController {
public:
    virtual ~IBehaviourController() = default;

    // Runs `action` every 10th frame for as long as the object of `disposeUnit` exists.
    virtual void AddToOrder(std::function<void()> action, engine::Component& disposeUnit) = 0;
};

}  // namespace Game::Scripts::Infrastructure
