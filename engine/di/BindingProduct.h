#pragma once

// What one binding provides once made: its objects (of the binding's own class; one unless a list), the
// handles that tell when bound components die, the instance the scope owns, and its roles.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace engine::di {

struct BindingProduct {
    std::vector<void*> objects;
    // Parallel to objects for component bindings; empty for services and instances.
    std::vector<Ref<Object>> lives;
    std::shared_ptr<void> owned;
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    IDisposableService* disposable = nullptr;
};

}  // namespace engine::di
