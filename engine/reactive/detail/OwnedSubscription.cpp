/*
 * Keeps live subscription handles in their owner's bag; a handle that ended while subscribing is
 * not added.
 */
#include "engine/reactive/detail/OwnedSubscription.h"

#include "engine/core/Object.h"

namespace engine::detail {

bool OwnerCanHold(Object& owner) {
    return !owner.OwnedDisposables().IsDisposed();
}

void HoldInOwner(Object& owner, const DisposablePtr& handle) {
    if (!handle->IsDisposed()) owner.OwnedDisposables().Add(handle);
}

}  // namespace engine::detail
