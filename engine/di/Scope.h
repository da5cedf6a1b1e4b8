#pragma once

// A dependency-injection scope: bindings in binding order, a parent that resolution falls back to, and
// the phases of what it owns (initialise once, tick every frame, dispose at teardown).

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/IObjectFactory.h"
#include "engine/di/Binding.h"
#include "engine/di/Resolver.h"
#include "engine/di/ScopeObjects.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Services;
class Transform;
}  // namespace engine

namespace engine::di {

class IInstaller;
class ScopeList;

class Scope {
public:
    enum class State { Installing, Building, Built, Initialized, Disposed };

    // A root; the world ticks it from `ticking` (none: nobody ticks it).
    Scope(std::string name, Services& services, ScopeList* ticking);
    // A child: resolution falls back to `parent`, and it ticks from its parent's list, after it.
    Scope(std::string name, Scope& parent, ScopeObjects objects);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    // Frees what it owns in reverse binding order, without hooks (Dispose runs those); its children lose
    // their parent.
    ~Scope();

    // "scene 'Lobby'", "object 'Level/Soldier'", "project".
    const std::string& Name() const { return name; }
    Scope* Parent() const { return parent; }
    State GetState() const { return state; }
    Services& GetServices() const { return services; }
    const ScopeObjects& Objects() const { return objects; }
    // "scene 'Gameplay' -> scene 'Start' -> project".
    std::string Chain() const;

    // One installer's bindings; only before Build.
    void Install(IInstaller& installer);
    // Closes the bindings, then makes in binding order every component lookup, instance, service with a
    // role and binding resolved at start-up. Missing or doubled components fail here.
    void Build();
    // Initialise hooks in binding order; once, after Build and the injections of the scope.
    void Initialize();
    // Tick hooks in binding order, while initialised and not torn down.
    void Tick();
    // Tears its child scopes down (the last made first), then, once initialised, calls the dispose hooks
    // in reverse binding order: a service goes before those bound ahead of it, which it may use.
    // Every hook runs even when one fails; the first failure is rethrown. Harmless twice.
    void Dispose();

    // Every binding in binding order, with the installer that made it, what it binds and its roles.
    std::vector<BindingSummary> Bindings() const;

    template <class T>
    T& Resolve() {
        return Resolver(*this, "").Resolve<T>();
    }
    template <class T>
    T* TryResolve() {
        return Resolver(*this, "").TryResolve<T>();
    }
    template <class T>
    std::vector<T*> ResolveAll() {
        return Resolver(*this, "").ResolveAll<T>();
    }

    // Makes a template live with its components injected from this scope before they awake (an object
    // context inside gets a scope of its own, a child of this one); the initialise hooks of such object
    // scopes run before the call returns, so all of it comes before Start.
    GameObject& Instantiate(const IObjectFactory& factory, Transform& parent);
    GameObject& Instantiate(const IObjectFactory& factory, Transform& parent, Vector3 position,
                            Quaternion rotation);
    // As a root of the active scene.
    GameObject& Instantiate(const IObjectFactory& factory, Vector3 position, Quaternion rotation);
    GameObject& Instantiate(const IObjectFactory& factory);

private:
    friend class Resolver;
    friend class ScopeBuilder;

    // A bound type: the binding, and the cast from the binding's own class to that type.
    struct Registration {
        Binding* binding;
        void* (*cast)(void*);
    };
    struct Found {
        Scope* owner;
        const Registration* registration;
    };

    Binding& AddBinding(std::unique_ptr<Binding> binding);
    void Register(const TypeKey& key, Binding& binding, void* (*cast)(void*));
    std::optional<Found> Find(std::type_index type);

    void* ResolveOne(const TypeKey& key, const Resolver& requester);
    void* TryResolveOne(const TypeKey& key, const Resolver& requester);
    std::vector<void*> ResolveList(const TypeKey& key, const Resolver& requester);
    const BindingProduct& ProductOf(const Found& found, const TypeKey& key, const Resolver& requester,
                                    bool single);
    void RequireResolvable(const TypeKey& key, const Resolver& requester) const;
    void RequireState(State expected, const char* operation) const;

    template <class Place>
    GameObject& InstantiateWith(const IObjectFactory& factory, const Place& place);

    std::string name;
    Services& services;
    Scope* parent;
    ScopeList* ticking;
    ScopeObjects objects;
    State state = State::Installing;
    std::vector<std::unique_ptr<Binding>> bindings;
    std::unordered_map<std::type_index, Registration> registrations;
    // Bindings with a role, in binding order; filled by Build.
    std::vector<const Binding*> initializers;
    std::vector<const Binding*> tickers;
    std::vector<const Binding*> disposers;
    std::vector<Scope*> children;
};

}  // namespace engine::di
