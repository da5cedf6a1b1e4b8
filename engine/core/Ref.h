#pragma once

// A handle to a game object, a component, or an interface one of them implements, kept across frames.
// It tests false (and Get() gives null) once its target has been destroyed.

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), token(TokenOf(target)) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), token(other.token) {}

    T* Get() const { return token && token->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Reaching through a handle whose target is gone is a programming error, reported loudly.
    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }

    // The same target seen as U (a derived class or another interface), or an empty handle.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (auto* cast = dynamic_cast<U*>(Get())) {
            result.target = cast;
            result.token = token;
        }
        return result;
    }

    // Handles compare by their live targets: every handle to a destroyed object equals null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class>
    friend class Ref;

    T& Require() const {
        T* live = Get();
        if (!live) throw std::logic_error("Ref<" + TypeName<T>() + ">: the target is null or was destroyed");
        return *live;
    }

    static std::shared_ptr<LifeToken> TokenOf(T* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(target)->lifeToken;
        } else {
            static_assert(std::is_polymorphic_v<T>,
                          "Ref<T> needs an engine object or a polymorphic interface");
            const auto* object = dynamic_cast<const Object*>(target);
            if (!object) {
                throw std::logic_error("Ref<" + TypeName<T>() +
                                       ">: the target is not a game object or component");
            }
            return object->lifeToken;
        }
    }

    T* target = nullptr;
    std::shared_ptr<LifeToken> token;
};

}  // namespace engine
