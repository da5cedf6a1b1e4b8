#pragma once

#include "engine/core/Disposable.h"

namespace engine {

// Puts a subscription (or any disposable) in a bag and hands it back: AddTo(x.Subscribe(...), bag).
inline DisposablePtr AddTo(DisposablePtr disposable, CompositeDisposable& bag) {
    bag.Add(disposable);
    return disposable;
}

// Ties a disposable to an owner's lifetime (a game object or component): it is disposed when the
// owner is destroyed, which is also how a subscription is taken until the owner dies.
template <class Owner>
requires requires(Owner& owner, DisposablePtr disposable) {
    owner.OwnedDisposables().Add(disposable);
}
DisposablePtr AddTo(DisposablePtr disposable, Owner& owner) {
    owner.OwnedDisposables().Add(disposable);
    return disposable;
}

}  // namespace engine
