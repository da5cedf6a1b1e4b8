#include "engine/core/CallbackOwner.h"

namespace engine {
namespace {

thread_local Object* currentOwner = nullptr;

}  // namespace

Object* CurrentCallbackOwner() {
    return currentOwner;
}

CallbackOwnerScope::CallbackOwnerScope(Object* owner) : previous(currentOwner) {
    currentOwner = owner;
}

CallbackOwnerScope::~CallbackOwnerScope() {
    currentOwner = previous;
}

}  // namespace engine
