/*
 * Keeps a set of bindings, makes their objects and runs their hooks through a one-way sequence of
 * states. Installers add bindings first; Build then makes the objects that cannot wait and sorts
 * them by role, Initialize and Tick walk those role lists forwards, and Dispose walks them
 * backwards. A request climbs from the asking scope through its parents to the first registration
 * of the type, and the scope that owns the registration makes the product. Parent and child scopes
 * hold plain pointers to each other, which the constructor and destructor keep in step.
 */
#include "engine/di/Scope.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/CallbackOwner.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiTypes.h"
#include "engine/di/IInstaller.h"
#include "engine/di/InjectTree.h"
#include "engine/di/ScopeBuilder.h"
#include "engine/di/ScopeList.h"

namespace engine::di {

namespace {

const char* StateName(Scope::State state) {
    // There is no default case; the return after the switch serves values outside the enum.
    switch (state) {
        case Scope::State::Installing:
            return "installing its bindings";
        case Scope::State::Building:
            return "being built";
        case Scope::State::Built:
            return "built";
        case Scope::State::Initialized:
            return "initialised";
        case Scope::State::Disposed:
            return "torn down";
    }
    return "in an unknown state";
}

std::string ForWhom(const Resolver& requester) {
    const std::string who = requester.Requesters();
    // Empty for a request made directly on a scope, so the message then ends without a dangling
    // "for".
    return who.empty() ? "" : ", for " + who;
}

// Logs which hook of which binding failed in which scope, for the exception in flight.
void ReportHookFailure(const std::string& scope, const Binding& binding, const char* hook) {
    std::string what = "an exception that is not a std::exception";
    try {
        // Rethrows the current exception just to read its message, so this may be called only from
        // inside a catch block; with no exception in flight, a bare throw ends the program.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Error(scope + ": " + hook + " of " + binding.Description() + " failed: " + what);
}

}  // namespace

Scope::Scope(std::string name, Services& services, ScopeList* ticking)
    : name(std::move(name)),
      services(services),
      parent(nullptr),
      ticking(ticking),
      objects(ScopeObjects::None()) {
    if (ticking) ticking->Add(*this);
}

Scope::Scope(std::string name, Scope& parent, ScopeObjects objects)
    : name(std::move(name)),
      services(parent.services),
      parent(&parent),
      ticking(parent.ticking),
      objects(objects) {
    // A parent still installing has an open set of bindings, and a disposed one would never tear
    // this child down, since its Dispose returns at once. The test precedes the registration with
    // the parent because a constructor that throws does not run the destructor that would undo it.
    if (parent.state == State::Installing || parent.state == State::Disposed) {
        throw std::logic_error(this->name + ": its parent " + parent.name + " is " + StateName(parent.state));
    }
    parent.children.push_back(this);
    if (ticking) ticking->Add(*this);
}

Scope::~Scope() {
    if (ticking) ticking->Remove(*this);
    // Children may outlive this scope; with a null parent their lookups end at themselves instead
    // of following a dead pointer.
    for (Scope* child : children) child->parent = nullptr;
    if (parent) std::erase(parent->children, this);
    // Reverse order lets a service go before those bound ahead of it.
    for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) (*binding)->Release();
}

std::string Scope::Chain() const {
    std::string chain = name;
    for (const Scope* next = parent; next; next = next->parent) chain += " -> " + next->name;
    return chain;
}

void Scope::RequireState(State expected, const char* operation) const {
    if (state != expected) {
        throw std::logic_error(name + ": " + operation + " while the scope is " + StateName(state) +
                               ", not " + StateName(expected));
    }
}

void Scope::Install(IInstaller& installer) {
    RequireState(State::Installing, "installing bindings");
    // An installer need not be a component; without an object, the bindings that search from the
    // installer's object throw.
    auto* component = dynamic_cast<Component*>(&installer);
    ScopeBuilder builder(*this, component ? &component->GetGameObject() : nullptr,
                         TypeName(typeid(installer)));
    installer.InstallBindings(builder);
}

Binding& Scope::AddBinding(std::unique_ptr<Binding> binding) {
    RequireState(State::Installing, "adding a binding");
    bindings.push_back(std::move(binding));
    // The reference survives later additions: when the vector grows it moves the owning pointers,
    // not the bindings.
    return *bindings.back();
}

void Scope::Register(const TypeKey& key, Binding& binding, void* (*cast)(void*)) {
    // try_emplace leaves an existing entry alone, so on a clash it still holds the first binding
    // for the message. Only this scope is checked: binding a type that a parent also binds is
    // allowed and hides the parent's.
    const auto [entry, inserted] = registrations.try_emplace(key.type, Registration{&binding, cast});
    if (!inserted) {
        throw ContainerError(name + ": " + key.name() + " is bound twice, by " +
                             entry->second.binding->Description() + " and by " + binding.Description());
    }
    binding.AddBoundType(key.name());
}

std::vector<BindingSummary> Scope::Bindings() const {
    std::vector<BindingSummary> summaries;
    summaries.reserve(bindings.size());
    for (const auto& binding : bindings) summaries.push_back(binding->Summary());
    return summaries;
}

void Scope::Build() {
    RequireState(State::Installing, "building");
    // Set before anything is made, so that bindings can resolve each other while no more can be
    // added. If making one throws, the state stays here and the scope cannot be built again.
    state = State::Building;
    for (const auto& binding : bindings) {
        if (binding->MadeAtBuild()) binding->Get(*this, Resolver(*this, ""));
    }
    // Roles are collected in a second pass because one binding may cause a later one to be made
    // first. If A is bound before B but needs B, B is finished first, yet A still initialises and
    // ticks before B. Bindings left for first use have no product to look at yet and are passed
    // over.
    for (const auto& binding : bindings) {
        if (!binding->IsMade()) continue;
        const BindingProduct& product = binding->Product();
        if (product.initializable) initializers.push_back(binding.get());
        if (product.tickable) tickers.push_back(binding.get());
        if (product.disposable) disposers.push_back(binding.get());
    }
    state = State::Built;
}

void Scope::Initialize() {
    RequireState(State::Built, "initialising");
    // Set before the hooks run, so a failure halfway still counts as initialised: Dispose then
    // calls every dispose hook, including those of services whose Initialize was never reached.
    state = State::Initialized;
    // Services belong to their scope, not to a component that happened to instantiate it, so what their
    // hooks start is owned by no object.
    const CallbackOwnerScope noOwner(nullptr);
    for (const Binding* binding : initializers) {
        try {
            binding->Product().initializable->Initialize();
        } catch (...) {
            ReportHookFailure(name, *binding, "Initialize");
            // The first failure ends the loop, and later bindings are not initialised.
            throw;
        }
    }
}

void Scope::Tick() {
    // Ticking too early or after teardown is quietly ignored, unlike the other phases, which
    // throw.
    if (state != State::Initialized) return;
    for (const Binding* binding : tickers) {
        try {
            binding->Product().tickable->Tick();
        } catch (...) {
            ReportHookFailure(name, *binding, "Tick");
            throw;
        }
    }
}

void Scope::Dispose() {
    if (state == State::Disposed) return;
    const bool initialized = state == State::Initialized;
    // Set before any teardown work, so a hook that calls Dispose again returns at once, and
    // resolving from this scope or creating a child under it is refused from here on.
    state = State::Disposed;
    std::exception_ptr failure;
    // A copy, because the destructor of a child erases it from `children`, which would upset a
    // loop over the member itself.
    const std::vector<Scope*> made = children;
    for (auto child = made.rbegin(); child != made.rend(); ++child) {
        try {
            (*child)->Dispose();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    // Without Initialize there is nothing for the hooks to undo, but the children above are torn
    // down either way. The objects themselves stay alive until the destructor releases them.
    if (initialized) {
        for (auto binding = disposers.rbegin(); binding != disposers.rend(); ++binding) {
            try {
                (*binding)->Product().disposable->Dispose();
            } catch (...) {
                // Each failure is logged here, since only the first one reaches the caller.
                ReportHookFailure(name, **binding, "Dispose");
                if (!failure) failure = std::current_exception();
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
}

std::optional<Scope::Found> Scope::Find(std::type_index type) {
    // The nearest scope wins. The owner is returned with the registration because the binding has
    // to be made in the scope that holds it, not in the one that asked.
    for (Scope* scope = this; scope; scope = scope->parent) {
        const auto entry = scope->registrations.find(type);
        if (entry != scope->registrations.end()) return Found{scope, &entry->second};
    }
    return std::nullopt;
}

void Scope::RequireResolvable(const TypeKey& key, const Resolver& requester) const {
    // Building is accepted because Construct methods resolve their dependencies while Build runs.
    if (state == State::Building || state == State::Built || state == State::Initialized) return;
    throw std::logic_error(name + ": " + key.name() + " is resolved while the scope is " + StateName(state) +
                           ForWhom(requester));
}

const BindingProduct& Scope::ProductOf(const Found& found, const TypeKey& key, const Resolver& requester,
                                       bool single) {
    Binding& binding = *found.registration->binding;
    if (single && binding.IsList()) {
        throw ContainerError(found.owner->name + ": " + key.name() + " is bound as a list (" +
                             binding.Description() + "); resolve it with ResolveAll" + ForWhom(requester));
    }
    // Passing the owner keeps a product independent of who asks first: a project service requested
    // from a scene is made against the project scope, so it cannot pick up the scene's bindings.
    return binding.Get(*found.owner, requester);
}

void* Scope::ResolveOne(const TypeKey& key, const Resolver& requester) {
    RequireResolvable(key, requester);
    const std::optional<Found> found = Find(key.type);
    if (!found) throw ContainerError("nothing binds " + key.name() + " in " + Chain() + ForWhom(requester));
    const BindingProduct& product = ProductOf(*found, key, requester, true);
    // `lives` is empty for products whose lifetime is not watched; otherwise it runs parallel to
    // `objects`, and an entry tests false once its component is destroyed.
    if (!product.lives.empty() && !product.lives.front()) {
        throw ContainerError(found->owner->name + ": " + key.name() + " bound by " +
                             found->registration->binding->Description() + " was destroyed" +
                             ForWhom(requester));
    }
    // The stored pointer is to the binding's own class. With several base classes an interface can
    // sit at another address, so the cast is needed before Resolver turns the result back into a
    // typed pointer.
    return found->registration->cast(product.objects.front());
}

void* Scope::TryResolveOne(const TypeKey& key, const Resolver& requester) {
    RequireResolvable(key, requester);
    const std::optional<Found> found = Find(key.type);
    if (!found) return nullptr;
    const BindingProduct& product = ProductOf(*found, key, requester, true);
    // A destroyed component gives null without trying the parents, even if one of them binds the
    // type. A type bound as a list still throws, from ProductOf.
    if (!product.lives.empty() && !product.lives.front()) return nullptr;
    return found->registration->cast(product.objects.front());
}

std::vector<void*> Scope::ResolveList(const TypeKey& key, const Resolver& requester) {
    RequireResolvable(key, requester);
    const std::optional<Found> found = Find(key.type);
    if (!found) throw ContainerError("nothing binds " + key.name() + " in " + Chain() + ForWhom(requester));
    const BindingProduct& product = ProductOf(*found, key, requester, false);
    std::vector<void*> list;
    for (std::size_t i = 0; i < product.objects.size(); ++i) {
        // Of three components with the second destroyed, the first and third are returned in
        // order. The list may end up empty without an error.
        if (!product.lives.empty() && !product.lives[i]) continue;
        list.push_back(found->registration->cast(product.objects[i]));
    }
    return list;
}

// Shared by the four Instantiate overloads, which differ only in the engine call that `place`
// wraps. That call receives a callback that injects the new object from this scope.
template <class Place>
GameObject& Scope::InstantiateWith(const IObjectFactory& factory, const Place& place) {
    // Stricter than resolving: a Construct method running during Build cannot instantiate
    // templates from this scope.
    if (state != State::Built && state != State::Initialized) {
        throw std::logic_error(name + ": template '" + factory.Name() +
                               "' is instantiated while the scope is " + StateName(state));
    }
    std::vector<Scope*> built;
    GameObject& made = place([&](GameObject& placed) { InjectTree(*this, placed, built); });
    // Runs once the whole tree is injected, parents before children, so a hook may rely on
    // everything in the tree having its dependencies.
    for (Scope* each : built) each->Initialize();
    return made;
}

GameObject& Scope::Instantiate(const IObjectFactory& factory, Transform& parentTransform) {
    return InstantiateWith(factory, [&](const GameObject::Preparation& prepare) -> GameObject& {
        return engine::Instantiate(factory, parentTransform, prepare);
    });
}

GameObject& Scope::Instantiate(const IObjectFactory& factory, Transform& parentTransform, Vector3 position,
                               Quaternion rotation) {
    return InstantiateWith(factory, [&](const GameObject::Preparation& prepare) -> GameObject& {
        return engine::Instantiate(factory, parentTransform, position, rotation, prepare);
    });
}

GameObject& Scope::Instantiate(const IObjectFactory& factory, Vector3 position, Quaternion rotation) {
    return InstantiateWith(factory, [&](const GameObject::Preparation& prepare) -> GameObject& {
        return engine::Instantiate(services, factory, position, rotation, prepare);
    });
}

GameObject& Scope::Instantiate(const IObjectFactory& factory) {
    return InstantiateWith(factory, [&](const GameObject::Preparation& prepare) -> GameObject& {
        return engine::Instantiate(services, factory, prepare);
    });
}

}  // namespace engine::di
