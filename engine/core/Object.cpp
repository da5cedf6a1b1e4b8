/*
 * Clears the shared life token both in EndLife and in plain destruction.
 */
#include "engine/core/Object.h"

namespace engine {

Object::~Object() {
    lifeToken->alive = false;
}

void Object::EndLife() {
    destroying = true;
    lifeToken->alive = false;
    ownedDisposables.Dispose();
}

}  // namespace engine
