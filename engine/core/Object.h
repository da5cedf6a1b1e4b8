#pragma once

// The base of everything the engine can destroy: game objects and components. It owns the life token
// that Ref handles watch and the bag of disposables that die with it.

#include <memory>

#include "engine/core/Disposable.h"
#include "engine/core/LifeToken.h"

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Subscriptions, delays, routines and tweens that end when this object is destroyed.
    CompositeDisposable& OwnedDisposables() { return ownedDisposables; }

    // True from the Destroy call on; the object stays usable until the end of the frame, when its
    // handles turn false.
    bool IsDestroying() const { return destroying; }
    // False once destruction has run (only a handle can still observe that).
    bool IsAlive() const { return lifeToken->alive; }

protected:
    Object() = default;

private:
    template <class>
    friend class Ref;
    friend class ObjectRegistry;
    friend class GameObject;
    friend class Component;

    void MarkDestroying() { destroying = true; }
    // Turns every handle false; then releases what the object owned.
    void EndLife();

    std::shared_ptr<LifeToken> lifeToken = std::make_shared<LifeToken>();
    CompositeDisposable ownedDisposables;
    bool destroying = false;
};

}  // namespace engine
