#pragma once

// The base of every behaviour attached to a game object: life-cycle callbacks, the enabled flag and the
// per-frame phases it takes part in. It reaches the engine's services through GetServices(), and the
// frame's time directly. While one of its callbacks runs it is the current callback owner, and an
// exception from the callback is logged (with the object's path and its type) and stops there.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Disposable.h"
#include "engine/core/Object.h"
#include "engine/core/Phase.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Transform;
class Services;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;
    Services& GetServices() const;

    // The world's clock, as GetServices().GetTime() reads it; from Awake on.
    // Scaled seconds of this frame; inside FixedUpdate, the fixed step.
    float DeltaTime() const { return time->DeltaTime(); }
    float UnscaledDeltaTime() const { return time->UnscaledDeltaTime(); }
    // Scaled seconds since the world started.
    double TimeSinceStart() const { return time->TimeSinceStart(); }

    bool Enabled() const { return enabled; }
    // Disabling runs OnDisable (and stops the phase updates); enabling an active one runs OnEnable.
    void SetEnabled(bool enable);
    // Enabled on an object active in the hierarchy, with OnEnable run: true inside OnEnable, false in Awake.
    bool IsActiveAndEnabled() const { return enableRan; }
    Phase Phases() const { return phases; }

    // Its class names dependencies in a Construct method, so the container injects it before Awake;
    // waking without that injection throws, naming what it needs.
    bool NeedsInjection() const { return injectionNeeds != nullptr; }
    // What its Construct takes, for messages; empty when it needs nothing.
    std::string InjectionNeeds() const { return injectionNeeds ? injectionNeeds() : std::string(); }
    // The container calls it once Construct has run.
    void MarkInjected() { injected = true; }

    // What lives only while the component is enabled (routines, for one): cleared after each OnDisable.
    CompositeDisposable& WhileEnabledDisposables() { return whileEnabled; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    // The phases it is called in; the owner is set after construction, so use it from Awake on.
    explicit Component(Phase phases = Phase::None) : phases(phases) {}

    // Once, when its object is first active in the hierarchy (even while the component is disabled).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, at the start of the frame after it was first enabled, before its first phase call.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // On disabling, on deactivation of its object and before destruction, when OnEnable ran.
    virtual void OnDisable() {}
    // At destruction, only when Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { static_cast<void>(paused); }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class PhaseList;
    friend class ComponentTypeIndex;

    // Called while its object is active in the hierarchy: Awake once, then OnEnable when enabled.
    void Activate();
    // Throws std::logic_error when its class needs an injection it has not had.
    void RequireInjected() const;
    // OnDisable when OnEnable ran.
    void Deactivate();
    void RunStart();
    void RunApplicationPause(bool paused);
    void RunApplicationQuit();
    void RunOnDestroy();
    // End of frame: OnDisable, OnDestroy, handles false, disposables released, removed from its object.
    void DestroyNow();
    // Frees the registry's entries; the object's teardown calls it for every component.
    void EndComponentLife();

    GameObject* gameObject = nullptr;
    const Time* time = nullptr;
    Phase phases;
    bool enabled = true;
    bool awoken = false;
    bool enableRan = false;
    bool started = false;
    bool startQueued = false;
    bool dying = false;
    bool registered = false;
    bool injected = false;
    std::string (*injectionNeeds)() = nullptr;
    std::uint32_t typeList = 0;
    std::uint32_t typeSlot = 0;
    std::array<std::int32_t, 3> phaseSlots{-1, -1, -1};
    CompositeDisposable whileEnabled;
};

}  // namespace engine

// The templates above need the complete GameObject; its header defines them.
#include "engine/core/GameObject.h"
