/*
 * Defines the per-thread owner slot, null until a scope sets it.
 */
#include "engine/core/CallbackOwner.h"

namespace engine::detail {

constinit thread_local Object* callbackOwnerSlot = nullptr;

}  // namespace engine::detail
