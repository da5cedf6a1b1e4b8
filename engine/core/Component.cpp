#include "engine/core/Component.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    if (!gameObject || !gameObject->ActiveInHierarchy()) return;
    if (enable) {
        Activate();
    } else {
        Deactivate();
    }
}

void Component::ReportFailure(const char* callback) const {
    std::string what = "an exception that is not a std::exception";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Error(TypeName(typeid(*this)) + "." + callback + " failed on '" + gameObject->Path() + "': " + what);
}

void Component::RequireInjected() const {
    if (!injectionNeeds || injected) return;
    throw std::logic_error(TypeName(typeid(*this)) + " on '" + gameObject->Path() + "' needs " +
                           injectionNeeds() +
                           " from the container, but woke without it (added from code or by a plain "
                           "Instantiate): place it through a scope, e.g. Scope::Instantiate");
}

void Component::Activate() {
    if (dying) return;
    if (!awoken) {
        awoken = true;
        try {
            RequireInjected();
            Awake();
        } catch (...) {
            ReportFailure("Awake");
            throw;
        }
        if (!gameObject->ActiveInHierarchy()) return;
    }
    if (!enabled || enableRan) return;
    enableRan = true;
    auto& registry = GetServices().GetRegistry();
    if (started) {
        registry.EnterPhases(*this);
    } else {
        registry.QueueStart(*this);
    }
    try {
        OnEnable();
    } catch (...) {
        ReportFailure("OnEnable");
        throw;
    }
}

void Component::Deactivate() {
    if (!enableRan) return;
    enableRan = false;
    GetServices().GetRegistry().LeavePhases(*this);
    try {
        OnDisable();
    } catch (...) {
        ReportFailure("OnDisable");
        whileEnabled.Clear();
        throw;
    }
    whileEnabled.Clear();
}

void Component::RunStart() {
    if (!enableRan || started) return;
    started = true;
    GetServices().GetRegistry().EnterPhases(*this);
    try {
        Start();
    } catch (...) {
        ReportFailure("Start");
        throw;
    }
}

void Component::RunPhase(Phase phase) {
    try {
        switch (phase) {
            case Phase::FixedUpdate:
                FixedUpdate();
                break;
            case Phase::Update:
                Update();
                break;
            case Phase::LateUpdate:
                LateUpdate();
                break;
            case Phase::None:
                break;
        }
    } catch (...) {
        ReportFailure(phase == Phase::FixedUpdate ? "FixedUpdate"
                      : phase == Phase::Update    ? "Update"
                                                  : "LateUpdate");
        throw;
    }
}

void Component::RunApplicationPause(bool paused) {
    try {
        OnApplicationPause(paused);
    } catch (...) {
        ReportFailure("OnApplicationPause");
        throw;
    }
}

void Component::RunApplicationQuit() {
    try {
        OnApplicationQuit();
    } catch (...) {
        ReportFailure("OnApplicationQuit");
        throw;
    }
}

void Component::EndComponentLife() {
    GetServices().GetRegistry().Unregister(*this);
    EndLife();
    whileEnabled.Dispose();
}

void Component::DestroyNow() {
    if (!IsAlive()) return;
    dying = true;
    MarkDestroying();
    // Teardown completes even when a callback throws; the first failure is rethrown at the end.
    std::exception_ptr failure;
    try {
        Deactivate();
    } catch (...) {
        failure = std::current_exception();
    }
    if (awoken) {
        try {
            OnDestroy();
        } catch (...) {
            ReportFailure("OnDestroy");
            if (!failure) failure = std::current_exception();
        }
    }
    try {
        EndComponentLife();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    gameObject->RemoveComponent(*this);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
