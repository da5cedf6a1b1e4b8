/*
 * Drives a component through its life: Activate and Deactivate pair OnEnable with OnDisable,
 * RunStart lets it into its phases, and DestroyNow ends it. The flags awoken, enableRan and
 * started record which callbacks have run, and each is set before its callback, so a callback that
 * re-enters these methods does not run twice.
 */
#include "engine/core/Component.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/CallbackFailure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/TypeName.h"

namespace engine {

Component::~Component() {
    if (registered) gameObject->GetServices().GetRegistry().Unregister(*this);
}

Transform& Component::GetTransform() const {
    return gameObject->GetTransform();
}

Services& Component::GetServices() const {
    return gameObject->GetServices();
}

void Component::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    // While the object is inactive only the flag changes; Activate reads it once the object
    // becomes active.
    if (!gameObject || !gameObject->ActiveInHierarchy()) return;
    if (enable) {
        Activate();
    } else {
        Deactivate();
    }
}

void Component::RequireInjected() const {
    if (!injectionNeeds || injected) return;
    throw std::logic_error(TypeName(typeid(*this)) + " on '" + gameObject->Path() + "' needs " +
                           injectionNeeds() +
                           " from the container, but woke without it (added from code or by a plain "
                           "Instantiate): place it through a scope, e.g. Scope::Instantiate");
}

// A failed callback counts as run: the component goes on through its life like any other. A missing
// injection is not a callback's failure: it stops the instantiation that woke the component.
void Component::Activate() {
    if (dying) return;
    if (!awoken) {
        awoken = true;
        RequireInjected();
        RunCallback(*this, "Awake", [this] { Awake(); });
        // Awake may have deactivated its own object, and then OnEnable must wait for the next
        // activation. If Awake disabled just the component, the enabled test below stops it.
        if (!gameObject->ActiveInHierarchy()) return;
    }
    if (!enabled || enableRan) return;
    enableRan = true;
    auto& registry = GetServices().GetRegistry();
    // After Start has run, enabling goes straight back into the phases; before that, RunStart
    // enters them.
    if (started) {
        registry.EnterPhases(*this);
    } else {
        registry.QueueStart(*this);
    }
    RunCallback(*this, "OnEnable", [this] { OnEnable(); });
}

void Component::Deactivate() {
    if (!enableRan) return;
    enableRan = false;
    GetServices().GetRegistry().LeavePhases(*this);
    RunCallback(*this, "OnDisable", [this] { OnDisable(); });
    // Cleared after OnDisable, so the callback can still use what lives here.
    whileEnabled.Clear();
}

void Component::RunStart() {
    // A component disabled while waiting in the queue keeps started false, so its next enabling
    // queues it again.
    if (!enableRan || started) return;
    started = true;
    GetServices().GetRegistry().EnterPhases(*this);
    RunCallback(*this, "Start", [this] { Start(); });
}

void Component::RunApplicationPause(bool paused) {
    RunCallback(*this, "OnApplicationPause", [this, paused] { OnApplicationPause(paused); });
}

void Component::RunApplicationQuit() {
    RunCallback(*this, "OnApplicationQuit", [this] { OnApplicationQuit(); });
}

void Component::RunOnDestroy() {
    RunCallback(*this, "OnDestroy", [this] { OnDestroy(); });
}

void Component::EndComponentLife() {
    GetServices().GetRegistry().Unregister(*this);
    EndLife();
    whileEnabled.Dispose();
}

void Component::DestroyNow() {
    if (!IsAlive()) return;
    // From here Activate returns at once, so no callback during teardown can enable the component
    // again.
    dying = true;
    MarkDestroying();
    // Teardown completes even when releasing what it owned throws; that failure is rethrown at the end.
    std::exception_ptr failure;
    try {
        Deactivate();
    } catch (...) {
        // RunCallback already stops what OnDisable throws, so this comes from the registry or from
        // clearing whileEnabled. The first failure is the one kept.
        failure = std::current_exception();
    }
    if (awoken) RunOnDestroy();
    try {
        EndComponentLife();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    gameObject->RemoveComponent(*this);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
