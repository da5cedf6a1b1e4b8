#pragma once

// The player's finger movement for the drone camera, the guided rocket and the crosshair, and the locks
// any part of the game holds to suspend it (the camera intro, a launched rocket, the lose screen).

#include "engine/math/Vector2.h"

namespace engine {
class Object;
}  // namespace engine

namespace Game::Scripts {

class IInput {
public:
    virtual ~IInput() = default;

    // Pixels since the previous frame of the touch that moved most this frame; zero while locked or
    // when no finger touches the screen.
    virtual engine::Vector2 TouchVelocity() const = 0;
    // A plain flag kept for its callers; the service never changes it.
    virtual bool IsTouch() const = 0;
    virtual void IsTouch(bool value) = 0;
    // At least one live owner holds a lock.
    virtual bool InputIsLocked() const = 0;
    // Owners are game objects or components, compared by identity; one owner holds at most one lock,
    // and an owner destroyed without unlocking gives its lock up.
    virtual void LockInput(const engine::Object& lockOwner) = 0;
    virtual void UnlockInput(const engine::Object& lockOwner) = 0;
};

}  // namespace Game::Scripts
