/*
 * Lets Set and Dispose come in either order: whichever runs second disposes the inner disposable.
 * A null argument also uses up the single Set.
 */
#include "engine/reactive/AssignableDisposable.h"

#include <stdexcept>
#include <utility>

namespace engine {

void AssignableDisposable::Set(DisposablePtr disposable) {
    if (assigned) throw std::logic_error("AssignableDisposable::Set: a disposable was already set");
    assigned = true;
    if (!disposable) return;
    if (disposed) {
        disposable->Dispose();
        return;
    }
    held = std::move(disposable);
}

void AssignableDisposable::Dispose() {
    if (disposed) return;
    // Marked before the inner Dispose runs, so a call back into this object returns at once.
    disposed = true;
    const auto taken = std::move(held);
    held = nullptr;
    if (taken) taken->Dispose();
}

}  // namespace engine
