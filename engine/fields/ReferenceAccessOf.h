/*
 * Adapts reference fields to ReferenceAccess, so a visitor can read and assign them as plain
 * Object pointers without knowing T. Reading goes through ReferencedObject, while assigning goes
 * through FindReferenceTarget, which either finds the T a target offers or returns a problem text.
 * PointerAccess and HandleAccess differ only in how the field stores the result, and the traits at
 * the end tell at compile time which field types qualify.
 */
#pragma once

// Reference fields as ReferenceAccess: Ref<T> and T* to a game object, a component class or interface,
// and T* to a transform. A component fits an object field (its object); an object fits a component
// field when it has exactly one such component.

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fields/ShortTypeName.h"
#include "engine/fields/ValueVisitor.h"

namespace engine::detail {

// Other targets must be polymorphic because the functions below use dynamic_cast and typeid on
// them.
template <class T>
concept ReferenceTarget = std::same_as<T, GameObject> || std::same_as<T, Transform> ||
    (std::is_polymorphic_v<T> && !std::is_const_v<T>);

template <ReferenceTarget T>
std::string ReferenceKindName() {
    if constexpr (std::same_as<T, GameObject>) {
        return "game object";
    } else if constexpr (std::same_as<T, Transform>) {
        return "transform";
    } else {
        return ShortTypeName(typeid(T));
    }
}

template <ReferenceTarget T>
Object* ReferencedObject(T* target) {
    if (target == nullptr) {
        return nullptr;
    }
    // A transform is reported as its game object, and FindReferenceTarget turns that object back
    // into the same transform.
    if constexpr (std::same_as<T, Transform>) {
        return &target->GetGameObject();
    } else {
        // T may be an interface that does not derive from Object, so this can be a cast across the
        // hierarchy; it gives null when the instance is no Object.
        return dynamic_cast<Object*>(target);
    }
}

// Finds what a target gives a T field; a problem text when it gives none.
template <ReferenceTarget T>
std::string FindReferenceTarget(Object& target, T*& found) {
    auto* object = dynamic_cast<GameObject*>(&target);
    auto* component = dynamic_cast<Component*>(&target);
    if constexpr (std::same_as<T, GameObject> || std::same_as<T, Transform>) {
        // The target must be a game object or a component: when it is not the first, the component
        // is dereferenced unchecked.
        GameObject& owner = object != nullptr ? *object : component->GetGameObject();
        if constexpr (std::same_as<T, GameObject>) {
            found = &owner;
        } else {
            found = &owner.GetTransform();
        }
        return {};
    } else {
        if (component != nullptr) {
            found = dynamic_cast<T*>(component);
            if (found == nullptr) {
                return "is " + WithArticle(ShortTypeName(typeid(*component))) + ", expected " +
                       WithArticle(ReferenceKindName<T>());
            }
            return {};
        }
        // Several matches are refused rather than the first one taken: an object with two
        // BoxColliders gives "which has 2 BoxCollider components".
        const std::vector<T*> matches = object->GetComponents<T>();
        if (matches.size() == 1) {
            found = matches.front();
            return {};
        }
        if (matches.empty()) {
            return "names the object '" + object->Path() + "', which has no " + ReferenceKindName<T>();
        }
        return "names the object '" + object->Path() + "', which has " + std::to_string(matches.size()) +
               " " + ReferenceKindName<T>() + " components; refer to one by its id";
    }
}

template <ReferenceTarget T>
class PointerAccess final : public ReferenceAccess {
public:
    // Holds a reference to the field's own pointer, so the field must outlive this access.
    explicit PointerAccess(T*& pointer) : pointer(pointer) {}
    std::string TargetKind() const override { return ReferenceKindName<T>(); }
    Object* Current() const override { return ReferencedObject(pointer); }
    std::string Assign(Object* target) override {
        if (target == nullptr) {
            pointer = nullptr;
            return {};
        }
        T* found = nullptr;
        std::string problem = FindReferenceTarget(*target, found);
        // An empty problem means found is set; otherwise the field keeps its old target.
        if (problem.empty()) {
            pointer = found;
        }
        return problem;
    }

private:
    T*& pointer;
};

template <ReferenceTarget T>
requires(!std::same_as<T, Transform>) class HandleAccess final : public ReferenceAccess {
public:
    explicit HandleAccess(Ref<T>& handle) : handle(handle) {}
    std::string TargetKind() const override { return ReferenceKindName<T>(); }
    Object* Current() const override { return ReferencedObject(handle.Get()); }
    std::string Assign(Object* target) override {
        if (target == nullptr) {
            handle = nullptr;
            return {};
        }
        T* found = nullptr;
        std::string problem = FindReferenceTarget(*target, found);
        if (problem.empty()) {
            handle = Ref<T>(found);
        }
        return problem;
    }

private:
    Ref<T>& handle;
};

template <class T>
struct HandleTraits {
    static constexpr bool isHandle = false;
};
template <class T>
struct HandleTraits<Ref<T>> {
    static constexpr bool isHandle = ReferenceTarget<T> && !std::same_as<T, Transform>;
    using Target = T;
};
template <class T>
inline constexpr bool isHandle = HandleTraits<T>::isHandle;

// Pointers to const do not qualify: const GameObject* fails all three alternatives of
// ReferenceTarget.
template <class T>
inline constexpr bool isReferencePointer = std::is_pointer_v<T>&& ReferenceTarget<std::remove_pointer_t<T>>;

}  // namespace engine::detail
