#pragma once

// What an installer binds with. Every binding is a single instance within its scope; bindings keep the
// order they are made in, which is the order of the initialise and tick hooks.

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/TypeName.h"
#include "engine/di/BindingOptions.h"
#include "engine/di/DiTypes.h"
#include "engine/di/Inject.h"
#include "engine/di/Scope.h"

namespace engine::di {

namespace detail {

template <class>
inline constexpr bool isUniquePtr = false;
template <class T>
inline constexpr bool isUniquePtr<std::unique_ptr<T>> = true;

template <class From, class To>
void* CastTo(void* object) {
    static_assert(std::is_convertible_v<From*, To*>,
                  "a binding's interface must be a public base of its class");
    return static_cast<To*>(static_cast<From*>(object));
}

template <class T>
inline constexpr bool hasRole = std::derived_from<T, IInitializable> || std::derived_from<T, ITickable> ||
                                std::derived_from<T, IDisposableService>;

// A hook method without its role interface would silently never be called.
template <class T>
constexpr void RequireRolesDeclared() {
    static_assert(
        !requires(T & object) { object.Initialize(); } || std::derived_from<T, IInitializable>,
        "a service with Initialize() must implement engine::di::IInitializable to be initialised");
    static_assert(
        !requires(T & object) { object.Tick(); } || std::derived_from<T, ITickable>,
        "a service with Tick() must implement engine::di::ITickable to be ticked");
    static_assert(
        !requires(T & object) { object.Dispose(); } || std::derived_from<T, IDisposableService>,
        "a service with Dispose() must implement engine::di::IDisposableService to be disposed");
}

template <class T>
void SetRoles(BindingProduct& product, T& object) {
    if constexpr (std::derived_from<T, IInitializable>) product.initializable = &object;
    if constexpr (std::derived_from<T, ITickable>) product.tickable = &object;
    if constexpr (std::derived_from<T, IDisposableService>) product.disposable = &object;
}

}  // namespace detail

class ScopeBuilder {
public:
    // `installerObject`: the object of the installer being run, which "from the children" bindings search;
    // null for an installer that is not a component. `installerClass` names it in the scope's listing.
    ScopeBuilder(Scope& scope, GameObject* installerObject, std::string installerClass = {})
        : scope(scope), installerObject(installerObject), installerClass(std::move(installerClass)) {}

    // A given object, under its own type and the listed interfaces; it is not injected and has no roles,
    // and the caller keeps it alive as long as the scope.
    template <class... Interfaces, class T>
    requires(!detail::isUniquePtr<std::remove_cv_t<T>>) BindingOptions BindInstance(T& instance) {
        static_assert(!std::is_const_v<T>,
                      "BindInstance: bind a mutable object, resolvers hand out references");
        Binding& binding = Add(BindingKind::Instance, TypeName<T>(), TypeName<T>() + " as an instance",
                               Binding::Shape::Single, true, [object = &instance](Resolver&) {
                                   BindingProduct product;
                                   product.objects = {object};
                                   if constexpr (std::is_base_of_v<Object, T>)
                                       product.lives = {Ref<Object>(object)};
                                   return product;
                               });
        RegisterAs<T, T, Interfaces...>(binding);
        return BindingOptions(binding);
    }

    // An object the installer made, owned by the scope from now on: injected when the scope is built,
    // under its own type and the listed interfaces, with the roles its class implements.
    template <class... Interfaces, class T>
    BindingOptions BindInstance(std::unique_ptr<T> instance) {
        detail::RequireRolesDeclared<T>();
        std::shared_ptr<T> owned = std::move(instance);
        Binding& binding = Add(BindingKind::Instance, TypeName<T>(), TypeName<T>() + " as an instance",
                               Binding::Shape::Single, true, [owned](Resolver& resolver) {
                                   Inject(*owned, resolver);
                                   return Owning(owned);
                               });
        RegisterAs<T, T, Interfaces...>(binding);
        return BindingOptions(binding);
    }

    // An engine service the world provides (Services::Provide, World::AddSystem), under its type and the
    // listed interfaces, looked up when first resolved: a world without one fails then, naming the type,
    // so a headless world may leave out what nothing it runs resolves.
    template <class T, class... Interfaces>
    BindingOptions BindWorldService() {
        Binding& binding =
            Add(BindingKind::WorldService, TypeName<T>(), TypeName<T>() + " from the world's services",
                Binding::Shape::Single, false, [](Resolver& resolver) {
                    T* service = resolver.GetScope().GetServices().template Find<T>();
                    if (!service) {
                        throw ContainerError(resolver.GetScope().Name() + ": the world provides no " +
                                             TypeName<T>() + ", needed by " + resolver.Requesters());
                    }
                    BindingProduct product;
                    product.objects = {service};
                    return product;
                });
        RegisterAs<T, T, Interfaces...>(binding);
        return BindingOptions(binding);
    }

    // The one T in the scope's hierarchy, inactive objects included.
    template <class T>
    BindingOptions BindFromHierarchy() {
        return BindComponents<T>(BindingKind::FromHierarchy, TypeName<T>() + " from the hierarchy", true,
                                 &InHierarchy<T>);
    }
    // Every T in the scope's hierarchy, inactive objects included, in hierarchy order; possibly none.
    template <class T>
    BindingOptions BindListFromHierarchy() {
        return BindComponents<T>(BindingKind::FromHierarchy,
                                 "the list of every " + TypeName<T>() + " from the hierarchy", false,
                                 &InHierarchy<T>);
    }
    // The one T on the installer's object or below it, inactive objects included.
    template <class T>
    BindingOptions BindFromChildren() {
        GameObject* below = &InstallerObject(TypeName<T>() + " from the children");
        return BindComponents<T>(BindingKind::FromChildren,
                                 TypeName<T>() + " from the children of '" + below->Path() + "'", true,
                                 [below](const Scope&) { return below->GetComponentsInChildren<T>(true); });
    }
    // Every T on the installer's object or below it, inactive objects included, in hierarchy order.
    template <class T>
    BindingOptions BindListFromChildren() {
        GameObject* below = &InstallerObject("the list of every " + TypeName<T>() + " from the children");
        return BindComponents<T>(
            BindingKind::FromChildren,
            "the list of every " + TypeName<T>() + " from the children of '" + below->Path() + "'", false,
            [below](const Scope&) { return below->GetComponentsInChildren<T>(true); });
    }
    // Every T below the installer's object, its own object left out, inactive objects included, in
    // hierarchy order: a unit's ragdoll bodies without the body of the unit itself.
    template <class T>
    BindingOptions BindListFromDescendants() {
        GameObject* below = &InstallerObject("the list of every " + TypeName<T>() + " below the installer");
        return BindComponents<T>(BindingKind::BelowInstaller,
                                 "the list of every " + TypeName<T>() + " below '" + below->Path() + "'",
                                 false, [below](const Scope&) {
                                     std::vector<T*> found = below->GetComponentsInChildren<T>(true);
                                     std::erase_if(found, [below](T* each) {
                                         return &dynamic_cast<Component*>(each)->GetGameObject() == below;
                                     });
                                     return found;
                                 });
    }
    // The one T on the given object (not its children).
    template <class T>
    BindingOptions BindOnObject(GameObject& object) {
        return BindComponents<T>(BindingKind::OnObject, TypeName<T>() + " on '" + object.Path() + "'", true,
                                 [target = &object](const Scope&) { return target->GetComponents<T>(); });
    }

    // The container makes a T (default-constructed, then its Construct) and binds it under each listed
    // interface only, with the roles T implements (IInitializable, ITickable, IDisposableService). It is
    // made at first resolution, unless it has a role or is resolved at start-up.
    template <class T, class... Interfaces>
    BindingOptions BindInterfaces() {
        static_assert(std::is_default_constructible_v<T>, "BindInterfaces: the container makes T with T()");
        detail::RequireRolesDeclared<T>();
        Binding& binding = Add(BindingKind::Interfaces, TypeName<T>(), TypeName<T>() + " as its interfaces",
                               Binding::Shape::Single, detail::hasRole<T>, [](Resolver& resolver) {
                                   auto made = std::make_shared<T>();
                                   Inject(*made, resolver);
                                   return Owning(made);
                               });
        RegisterAs<T, Interfaces...>(binding);
        return BindingOptions(binding);
    }

private:
    template <class T>
    static BindingProduct Owning(const std::shared_ptr<T>& owned) {
        BindingProduct product;
        product.objects = {owned.get()};
        product.owned = owned;
        detail::SetRoles(product, *owned);
        return product;
    }

    // Binds the product, whose objects point at Class, under each of Types.
    template <class Class, class... Types>
    void RegisterAs(Binding& binding) {
        (scope.Register(KeyOf<Types>(), binding, &detail::CastTo<Class, Types>), ...);
    }

    template <class T, class Lookup>
    BindingOptions BindComponents(BindingKind kind, std::string description, bool single, Lookup lookup) {
        static_assert(std::is_polymorphic_v<T>, "component bindings need a component class or interface");
        const Binding::Shape shape = single ? Binding::Shape::Single : Binding::Shape::List;
        Binding& binding = Add(kind, TypeName<T>(), description, shape, true,
                               [description, single, lookup](Resolver& resolver) {
                                   const std::vector<T*> found = lookup(resolver.GetScope());
                                   std::vector<Component*> components;
                                   for (T* each : found) components.push_back(dynamic_cast<Component*>(each));
                                   RequireCount(resolver.GetScope().Name(), description, components, single);
                                   BindingProduct product;
                                   for (std::size_t i = 0; i < found.size(); ++i) {
                                       product.objects.push_back(found[i]);
                                       product.lives.emplace_back(components[i]);
                                   }
                                   return product;
                               });
        RegisterAs<T, T>(binding);
        return BindingOptions(binding);
    }

    template <class T>
    static std::vector<T*> InHierarchy(const Scope& owner) {
        if (!owner.Objects().Any()) ThrowNoObjects(owner.Name(), TypeName<T>() + " from the hierarchy");
        return owner.Objects().FindAll<T>();
    }

    Binding& Add(BindingKind kind, std::string boundClass, std::string description, Binding::Shape shape,
                 bool madeAtBuild, Binding::Make make);
    // A single binding needs exactly one component: a content error otherwise, naming the objects.
    static void RequireCount(const std::string& scopeName, const std::string& description,
                             const std::vector<Component*>& found, bool single);
    [[noreturn]] static void ThrowNoObjects(const std::string& scopeName, const std::string& description);
    GameObject& InstallerObject(const std::string& description) const;

    Scope& scope;
    GameObject* installerObject;
    std::string installerClass;
};

}  // namespace engine::di
