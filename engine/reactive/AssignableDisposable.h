#pragma once

#include "engine/core/Disposable.h"

namespace engine {

// Holds a disposable that arrives after it may already be needed: an operator can end while it
// is still subscribing, and then the late upstream subscription is disposed as soon as it is set.
class AssignableDisposable final : public IDisposable {
public:
    // Set once; disposes the argument at once when this was disposed before.
    void Set(DisposablePtr disposable);
    void Dispose() override;
    // Also once what it holds was disposed elsewhere (a source that ended), so bags can drop it.
    bool IsDisposed() const override { return disposed || (held && held->IsDisposed()); }

private:
    DisposablePtr held;
    bool assigned = false;
    bool disposed = false;
};

}  // namespace engine
